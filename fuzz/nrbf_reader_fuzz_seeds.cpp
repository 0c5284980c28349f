// Writes the seed corpus of nrbf_reader_fuzz into the folder given: streams shaped like the
// game's files, one holding every record kind the writer makes, and a few spelled out by hand
// for records the writer never makes (inline class records, a library record inside a member,
// a remoting call record).
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/nrbf/writer.h"
#include "tests/engine/nrbf/room_sample.h"
#include "tests/engine/nrbf/stream_bytes.h"

namespace {

using namespace engine::nrbf;

bool Save(const std::string& folder, const std::string& name,
          const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

bool SaveGraph(const std::string& folder, const std::string& name, const Graph& graph) {
    Result<std::vector<std::uint8_t>> bytes = Write(graph);
    if (!bytes) {
        std::fprintf(stderr, "seed %s: %s\n", name.c_str(), bytes.Err().Text().c_str());
        return false;
    }
    return Save(folder, name, *bytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    bool ok = SaveGraph(folder, "room-empty", sample::RoomGraph({}));
    ok &= SaveGraph(folder, "room-props", sample::RoomGraph(sample::MakeRecords(6, 0)));
    ok &= SaveGraph(folder, "room-characters", sample::RoomGraph(sample::MakeRecords(12, 3)));
    ok &= SaveGraph(folder, "track",
                    sample::TrackGraph({sample::MakeRecords(2, 1), {}, sample::MakeRecords(3, 2)}));
    ok &= SaveGraph(folder, "creation", sample::CreationGraph(20, 4));
    ok &= SaveGraph(folder, "everything", sample::EverythingGraph());

    test::StreamBytes inlined;
    inlined.Header()
        .Library(3, "game")
        .Record(RecordType::SystemClassWithMembersAndTypes)
        .I32(1)
        .Str("Pair");
    inlined.I32(2)
        .Str("a")
        .Str("b")
        .Type(BinaryType::Object)
        .Type(BinaryType::Class)
        .Str("Point")
        .I32(3);
    inlined.Library(5, "other")
        .Record(RecordType::ClassWithMembers)
        .I32(2)
        .Str("Point")
        .I32(1)
        .Str("x")
        .I32(5);
    inlined.Record(RecordType::MemberPrimitiveTyped).Prim(PrimitiveType::Int32).I32(10);
    inlined.Record(RecordType::ClassWithId).I32(4).I32(2).Record(RecordType::MemberPrimitiveTyped);
    inlined.Prim(PrimitiveType::Int32).I32(20).End();
    ok &= Save(folder, "inline-classes", inlined.Get());

    test::StreamBytes call;
    call.Header(0).U8(21).I32(0x14).End();
    ok &= Save(folder, "method-call", call.Get());
    return ok ? 0 : 1;
}
