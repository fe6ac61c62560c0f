// Writing and reading back an object graph through in-memory token streams. Each node refers
// back to the node before it, so every node costs one new-object record plus one reference
// look-up; groups of 10,000 nodes keep each container within its 16-bit count.

#include "trov/ClassFactory.h"
#include "trov/Container.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Benchmarks writing and reading an object graph through in-memory object streams. buildGraph
// makes a root BenchGroup of subgroups, each holding up to kNodesPerGroup BenchNode objects linked
// by their previous pointers. writeGraph serializes the root into a byte vector. BM_ReadGraph
// registers makeBenchObject as the factory, so records with class ids 200 and 201 become BenchNode
// and BenchGroup objects again. Both benchmarks report the time per node, and the write benchmark
// also reports the stream's size.
constexpr int32_t kFileId = static_cast<int32_t>(0xCAFEDE51);
constexpr int16_t kVersion = 96;
constexpr int64_t kNodesPerGroup = 10000;

// A node with a value, a name and a link to the node made before it; write and read must handle
// the fields in the same order: value, name, previous.
class BenchNode : public Pobject {
public:
    static constexpr int16_t classId = 200;
    BenchNode(int32_t value, std::string name) : value(value), name(std::move(name)) {}
    // Used by makeBenchObject when a node record is read; its fields start at their defaults until
    // read() assigns them.
    explicit BenchNode(ObjInputStream &in) : Pobject(in) {}
    int16_t getClassId() const override { return classId; }
    // value: int32
    // name: string
    // previous: object record
    void write(ObjOutputStream &out) const override {
        out << value;
        out.writeString(name);
        // For the very first node previous is null; every later node points back to a node created
        // earlier in the chain.
        out << previous;
    }
    void read(ObjInputStream &in) override {
        in >> value;
        in.readString(name);
        in >> previous;
    }
    int32_t value = 0;
    std::string name;
    BenchNode *previous = nullptr; // not owned
};

class BenchGroup : public Pobject {
public:
    static constexpr int16_t classId = 201;
    BenchGroup() : members(new HvVector<Pobject *>(true)) {}
    explicit BenchGroup(ObjInputStream &in) : Pobject(in) {}
    ~BenchGroup() override { delete members; }
    int16_t getClassId() const override { return classId; }
    // members: container of objects
    void write(ObjOutputStream &out) const override { writeContainer(out, members); }
    void read(ObjInputStream &in) override { readContainer(in, members); }
    HvVector<Pobject *> *members = nullptr;
};

// Maps the two benchmark class ids to their stream constructors; any other id yields nullptr.
Pobject *makeBenchObject(int16_t classId, ObjInputStream &in) {
    if (classId == BenchNode::classId)
        return new BenchNode(in);
    if (classId == BenchGroup::classId)
        return new BenchGroup(in);
    return nullptr;
}

// A root group of subgroups holding nodeCount nodes in all.
std::unique_ptr<BenchGroup> buildGraph(int64_t nodeCount) {
    auto root = std::make_unique<BenchGroup>();
    BenchNode *previous = nullptr;
    // Each outer pass opens a new subgroup, and the inner loop fills it to kNodesPerGroup or until
    // nodeCount is reached: 25,000 nodes give groups of 10,000, 10,000 and 5,000, and 0 nodes give
    // no subgroups.
    for (int64_t made = 0; made < nodeCount;) {
        auto *group = new BenchGroup();
        root->members->push_back(group);
        for (int64_t i = 0; i < kNodesPerGroup && made < nodeCount; ++i, ++made) {
            auto *node = new BenchNode(static_cast<int32_t>(made), "node " + std::to_string(made));
            // The chain crosses group boundaries: the first node of a group points to the last
            // node of the group before it.
            node->previous = previous;
            previous = node;
            group->members->push_back(node);
        }
    }
    return root;
}

std::vector<uint8_t> writeGraph(BenchGroup *root) {
    // memory is created with new and handed to out, and the bytes are taken from it while out is
    // still in scope.
    auto *memory = new MemoryOutputStream;
    ObjOutputStream out(memory, kFileId, kVersion);
    out << root;
    return memory->takeBytes();
}

void BM_WriteGraph(benchmark::State &state) {
    const int64_t nodeCount = state.range(0);
    auto root = buildGraph(nodeCount);
    size_t bytes = 0;
    for (auto _ : state) {
        // Each iteration serializes the whole graph afresh; bytes keeps the size from the last
        // iteration.
        std::vector<uint8_t> stored = writeGraph(root.get());
        bytes = stored.size();
        benchmark::DoNotOptimize(stored.data());
    }
    state.SetItemsProcessed(state.iterations() * nodeCount);
    state.counters["bytes"] = static_cast<double>(bytes);
    // kIsRate divides the node total by elapsed seconds and kInvert flips the result, so the
    // counter is elapsed time divided by nodes processed.
    state.counters["ns/object"] =
        benchmark::Counter(static_cast<double>(state.iterations() * nodeCount),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ReadGraph(benchmark::State &state) {
    const int64_t nodeCount = state.range(0);
    // Registered for the whole benchmark, so every record read back is built by makeBenchObject.
    ScopedModelObjectFactory factory(&makeBenchObject);
    // The bytes are produced once before timing, and the temporary graph is freed at the end of
    // this statement.
    const std::vector<uint8_t> stored = writeGraph(buildGraph(nodeCount).get());
    for (auto _ : state) {
        // A fresh input stream on each iteration reads the same stored bytes from the start.
        ObjInputStream in(new MemoryInputStream(stored), kFileId);
        std::unique_ptr<BenchGroup> root(readObjectAs<BenchGroup>(in));
        benchmark::DoNotOptimize(root.get());
        // Freeing the graph that was read back is left out of the timing.
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * nodeCount);
    state.counters["ns/object"] =
        benchmark::Counter(static_cast<double>(state.iterations() * nodeCount),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_WriteGraph)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadGraph)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
