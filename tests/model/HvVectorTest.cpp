/*
 * Checks how HvVector ends the pointers it holds. An owning vector empties itself on flush or
 * destruction, then ends each non-null element from the last to the first: Subject elements
 * through destroy and all others through delete. A non-owning vector leaves its elements alone,
 * and so do the removing calls. Each test type appends to the shared endings log as it is ended,
 * and SetUp clears that log so each test compares only its own endings.
 */
#include "util/HvVector.h"
#include "model/IObserver.h"
#include "model/Subject.h"
#include "model/UpdateData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> endings;

// Records how it ended: through destroy (it hears kind 1 first) or a plain delete.
class Watched : public Subject {
public:
    explicit Watched(std::string name) : name(std::move(name)) {}
    // Logs before handing over to Subject::destroy, so the log shows that destroy was chosen even
    // when the vector holds the element as a Pobject pointer.
    void destroy() override {
        endings.push_back("destroy " + name);
        Subject::destroy();
    }
    std::string name;
};

class Plain {
public:
    explicit Plain(std::string name) : name(std::move(name)) {}
    ~Plain() { endings.push_back("delete " + name); }
    std::string name;
};

class PlainPobject : public Pobject {
public:
    explicit PlainPobject(std::string name) : name(std::move(name)) {}
    ~PlainPobject() override { endings.push_back("delete " + name); }
    int16_t getClassId() const override { return 1; }
    std::string name;
};

class HvVectorTest : public ::testing::Test {
protected:
    void SetUp() override { endings.clear(); }
};

TEST_F(HvVectorTest, OwningFlushDestroysSubjectsFromTheLastToTheFirst) {
    HvVector<Watched *> subjects(true);
    subjects.push_back(new Watched("1"));
    // The null entry is skipped: the expected log has only three endings for four entries.
    subjects.push_back(nullptr);
    subjects.push_back(new Watched("2"));
    subjects.push_back(new Watched("3"));
    subjects.flush();
    EXPECT_EQ(endings, (std::vector<std::string>{"destroy 3", "destroy 2", "destroy 1"}));
    EXPECT_TRUE(subjects.empty());
}

TEST_F(HvVectorTest, BasePointersAreEndedByWhatTheyAre) {
    {
        HvVector<Pobject *> mixed(true);
        mixed.push_back(new PlainPobject("a"));
        mixed.push_back(new Watched("b"));
    } // the destructor flushes
    // b was pushed last, so it ends first; both are held as Pobject pointers, yet b is ended
    // through destroy and a through delete.
    EXPECT_EQ(endings, (std::vector<std::string>{"destroy b", "delete a"}));
}

TEST_F(HvVectorTest, PlainElementsAreDeleted) {
    HvVector<Plain *> plain(true);
    plain.push_back(new Plain("x"));
    plain.push_back(new Plain("y"));
    plain.flush();
    EXPECT_EQ(endings, (std::vector<std::string>{"delete y", "delete x"}));
}

TEST_F(HvVectorTest, NonOwningVectorTouchesNothing) {
    Plain keep("k");
    {
        HvVector<Plain *> view;
        view.push_back(&keep);
        view.flush();
        EXPECT_TRUE(view.empty());
        view.push_back(&keep);
    }
    EXPECT_TRUE(endings.empty());
}

TEST_F(HvVectorTest, RemovingElementsNeverEndsThem) {
    Plain a("a"), b("b"), c("c");
    HvVector<Plain *> items(true);
    items.push_back(&a);
    items.push_back(&b);
    items.push_back(&c);
    // insert(0) puts c at the front, so c is held twice; indexOf and remove act on the first copy,
    // which leaves c at index 2 after the removal.
    items.insert(0, &c);
    EXPECT_EQ(items.indexOf(&c), 0);
    EXPECT_TRUE(items.remove(&c));
    EXPECT_EQ(items.indexOf(&c), 2);
    EXPECT_EQ(items.erase(0), &a);
    EXPECT_FALSE(items.remove(&a));
    // An index past the end appends the element.
    items.insert(99, &a);
    EXPECT_EQ(items.back(), &a);
    // items owns its elements but they live on the stack, so detachAll must empty it before its
    // destructor would flush and end them.
    items.detachAll();
    EXPECT_TRUE(items.empty());
    EXPECT_TRUE(endings.empty());
}

// An element whose end reaches back into the vector finds it already emptied.
TEST_F(HvVectorTest, ElementEndingDuringFlushSeesAnEmptyVector) {
    struct Remover : Subject {
        HvVector<Subject *> *owner = nullptr;
        ~Remover() override { *seenOut = owner->size(); }
        size_t *seenOut = nullptr;
    };
    // 99 is not a size this vector can have, so reading 0 shows the destructor ran and found the
    // vector already cleared.
    size_t seen = 99;
    HvVector<Subject *> items(true);
    auto *remover = new Remover;
    remover->owner = &items;
    remover->seenOut = &seen;
    items.push_back(remover);
    items.flush();
    EXPECT_EQ(seen, 0u);
}

} // namespace
