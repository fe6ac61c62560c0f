#pragma once
// Numbers objects by their persistent UOID (Pobject::getOid): manager type 1, version 1. Its
// header holds the signed 64-bit next-UOID counter and the addRandomComponent byte. No writer
// of this system uses it; streams that name it are still read.

#include "trov/RefMgr.h"

#include <map>

class UoidRefMgr : public RefMgr {
public:
    UoidRefMgr(bool allocateOnDemand, uint32_t counterLow, uint32_t counterHigh);

    // The object's UOID when the map holds the object under it, else Pobject::invalidOid. An
    // object without a UOID gets one first when allocate-on-demand is set.
    int32_t lookup(Pobject *object) override;
    // Enters the object under its UOID; an object without one cannot be entered and throws.
    int32_t addObject(Pobject *object) override;
    Pobject *getObject(int32_t id) override;
    void reset() override;
    bool usesUoids() const override { return true; }
    uint8_t getType() const override { return 1; }
    uint8_t getVersion() const override { return 1; }
    void writeHeader(ObjOutputStream &out) override;
    void readHeader(ObjInputStream &in, int32_t word) override;

    virtual bool getAllocateOnDemand() const { return allocateOnDemand; }
    virtual void setAllocateOnDemand(bool on) { allocateOnDemand = on; }
    virtual void setAddRandomComponent(uint8_t value) { addRandomComponent = value; }
    virtual uint8_t getAddRandomComponent() const { return addRandomComponent; }
    // Gives the object the next UOID (with the random component when set) and advances the
    // counter.
    virtual int32_t allocateUoid(Pobject *object);
    virtual int64_t getNextUoid() const { return counter; }

private:
    std::map<int32_t, Pobject *> objects; // not owned
    int64_t counter;
    bool allocateOnDemand;
    uint8_t addRandomComponent = 0;
};
