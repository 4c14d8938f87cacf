// The item stream's own buffer: records and values across the ends of what
// it reads ahead, blocks larger than that, the end of the file, seeks back
// and forth, the file moved and written by others between records, and
// writes larger than its room or refused, over a stdio file of every kind of
// buffer and over bytes in memory.
#include "dbitem_env.h"

#include "KvDataItem.h"
#include "KvItemStream.h"

#include <functional>

using itemtest::TempStream;

namespace {

using Probe = itemtest::RecordProbe;

bool Sleep(CKvDataPara& para, const std::function<void(Probe&)>& body)
{
    Probe p;
    p.sleep = body;
    return p.SleepItem(&para, 0);
}

bool Wake(CKvDataPara& para, const std::function<void(Probe&)>& body)
{
    Probe p;
    p.wake = body;
    return p.WakeItem(&para, 0);
}

// Record n: its number, a text of `length` characters and a list of doubles,
// so that records and values fall across every end of the read-ahead.
struct Record
{
    int n = 0;
    std::string text;
    std::vector<double> values;
};

Record Make(int n, std::size_t length, std::size_t values)
{
    Record r;
    r.n = n;
    r.text.assign(length, static_cast<char>('a' + n % 26));
    for (std::size_t k = 0; k < values; ++k)
        r.values.push_back(n + 0.25 * static_cast<double>(k));
    return r;
}

void Put(Probe& p, const Record& r)
{
    p.DataOut(r.n);
    p.DataOut(r.text);
    p.DataOut(r.values);
}

Record Get(Probe& p)
{
    Record r;
    p.DataIn(r.n);
    p.DataIn(r.text);
    p.DataIn(r.values);
    return r;
}

void ExpectSame(const Record& got, const Record& want, const std::string& what)
{
    EXPECT_EQ(got.n, want.n) << what;
    EXPECT_TRUE(got.text == want.text) << what << ": " << got.text.size() << " characters for " << want.text.size();
    EXPECT_EQ(got.values, want.values) << what;
}

// Records of 12 to about 9,000 bytes: the read-ahead of 4,096 bytes ends
// inside their values, and the larger lists are read past it whole.
std::vector<Record> Records()
{
    std::vector<Record> records;
    const std::size_t lengths[] = {0, 1, 999, 1000, 3, 700, 17, 1000, 250, 1000};
    const std::size_t values[] = {0, 1, 30, 511, 512, 1, 1100, 0, 3, 2};
    for (int n = 0; n < 40; ++n)
        records.push_back(Make(n, lengths[n % 10], values[(n * 7) % 10]));
    return records;
}

// Writes the records through one para, each starting where the last ended.
std::vector<long> WriteAll(CKvDataPara& para, const std::vector<Record>& records)
{
    std::vector<long> starts;
    for (const Record& r : records) {
        long at = -1;
        EXPECT_TRUE(Sleep(para, [&](Probe& p) {
            at = p.DataTell();
            Put(p, r);
        }));
        starts.push_back(at);
    }
    return starts;
}

std::string Written(const std::vector<Record>& records)
{
    TempStream stream;
    CKvDataPara para;
    para.SetStreamObject(stream.get(), 0);
    WriteAll(para, records);
    return stream.Bytes();
}

} // namespace

// Every record read back through every kind of stream, in order, then out
// of order by seeks within records; between records the stdio file stands
// where the stream does.
TEST(ItemStream, RecordsReadBackAcrossTheEndsOfTheReadAhead)
{
    const std::vector<Record> records = Records();
    const std::string bytes = Written(records);
    ASSERT_GT(bytes.size(), 3u * 4096u);
    struct Source
    {
        const char* what;
        int mode; // -1: bytes in memory
        std::size_t size;
    };
    const Source sources[] = {{"memory", -1, 0},      {"default buffer", _IOFBF, 0}, {"unbuffered", _IONBF, 0},
                              {"one byte", _IOFBF, 1}, {"4095 bytes", _IOFBF, 4095},  {"line buffered", _IOLBF, 64}};
    for (const Source& source : sources) {
        SCOPED_TRACE(source.what);
        CKvDataPara para;
        FILE* file = nullptr;
        std::vector<char> buffer(source.size + 1);
        if (source.mode < 0) {
            para.SetStreamBytes(bytes.data(), bytes.size(), 0);
        } else {
            file = std::tmpfile();
            ASSERT_NE(file, nullptr);
            if (source.mode != _IOFBF || source.size > 0)
                std::setvbuf(file, source.size ? buffer.data() : nullptr, source.mode, source.size);
            ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
            std::rewind(file);
            para.SetStreamObject(file, 0);
        }
        std::vector<long> starts;
        for (const Record& want : records) {
            Record got;
            long at = -1;
            EXPECT_TRUE(Wake(para, [&](Probe& p) {
                at = p.DataTell();
                got = Get(p);
            }));
            starts.push_back(at);
            ExpectSame(got, want, "in order");
            if (file) {
                EXPECT_EQ(std::ftell(file), para.GetItemStream(0)->Tell());
            }
        }
        EXPECT_EQ(para.GetItemStream(0)->Tell(), static_cast<long>(bytes.size()));
        EXPECT_FALSE(para.GetItemStream(0)->AtEnd()); // the last record ended where the file does
        // Out of order: each record sought from inside another, near and far.
        for (std::size_t i = 0; i < records.size(); ++i) {
            const std::size_t k = (i * 17 + 5) % records.size();
            Record got;
            EXPECT_TRUE(Wake(para, [&](Probe& p) {
                p.DataSeek(starts[k]);
                got = Get(p);
            }));
            ExpectSame(got, records[k], "sought " + std::to_string(k));
            if (k + 1 < records.size()) {
                EXPECT_EQ(para.GetItemStream(0)->Tell(), starts[k + 1]);
                if (file) {
                    EXPECT_EQ(std::ftell(file), starts[k + 1]);
                }
            }
        }
        if (file)
            std::fclose(file);
    }
}

// The end: a record that the file cuts short fails, the stream is at its
// end and the next record reads nothing, until a seek.
TEST(ItemStream, TheEndOfTheFileStopsTheRecordUntilASeek)
{
    const std::vector<Record> records = {Make(1, 1000, 600), Make(2, 10, 600)};
    const std::string whole = Written(records);
    for (const bool memory : {true, false}) {
        SCOPED_TRACE(memory ? "memory" : "file");
        const std::string cut = whole.substr(0, whole.size() - 3);
        TempStream stream;
        CKvDataPara para;
        if (memory) {
            para.SetStreamBytes(cut.data(), cut.size(), 0);
        } else {
            stream.Fill(cut);
            para.SetStreamObject(stream.get(), 0);
        }
        Record got;
        EXPECT_TRUE(Wake(para, [&](Probe& p) { got = Get(p); }));
        ExpectSame(got, records[0], "first");
        EXPECT_FALSE(Wake(para, [&](Probe& p) { got = Get(p); }));
        EXPECT_TRUE(para.GetItemStream(0)->AtEnd());
        if (!memory) {
            EXPECT_TRUE(std::feof(stream.get()));
        }
        bool called = false;
        EXPECT_FALSE(Wake(para, [&](Probe&) { called = true; }));
        EXPECT_FALSE(called);
        // back to the start: the first record reads again
        if (memory) {
            EXPECT_TRUE(para.GetItemStream(0)->Seek(0));
        } else {
            stream.Rewind();
        }
        EXPECT_TRUE(Wake(para, [&](Probe& p) { got = Get(p); }));
        ExpectSame(got, records[0], "after the seek");
    }
}

// Between records the file is the others' as well: a seek, a write or a
// rewind of the stdio file is where the next record starts, and nothing
// read ahead before it is read again.
TEST(ItemStream, TheFileMovedOrWrittenBetweenRecordsIsReadAsItIsNow)
{
    const std::vector<Record> first = {Make(1, 10, 2), Make(2, 20, 3), Make(3, 30, 4)};
    TempStream stream;
    CKvDataPara para;
    para.SetStreamObject(stream.get(), 0);
    const std::vector<long> starts = WriteAll(para, first);
    stream.Rewind();
    Record got;
    ASSERT_TRUE(Wake(para, [&](Probe& p) { got = Get(p); }));
    ExpectSame(got, first[0], "first");
    // the third record from the file's own seek
    std::fseek(stream.get(), starts[2], SEEK_SET);
    ASSERT_TRUE(Wake(para, [&](Probe& p) { got = Get(p); }));
    ExpectSame(got, first[2], "after the file's seek");
    // the second record written over by the file itself, read again
    const Record other = Make(7, 20, 3);
    std::string replaced;
    {
        TempStream scratch;
        CKvDataPara scratchPara;
        scratchPara.SetStreamObject(scratch.get(), 0);
        Sleep(scratchPara, [&](Probe& p) { Put(p, other); });
        replaced = scratch.Bytes();
    }
    std::fseek(stream.get(), starts[1], SEEK_SET);
    std::fwrite(replaced.data(), 1, replaced.size(), stream.get());
    std::fseek(stream.get(), starts[1], SEEK_SET);
    ASSERT_TRUE(Wake(para, [&](Probe& p) { got = Get(p); }));
    ExpectSame(got, other, "written by the file");
    // a record appended at the end by the stream, after the file's seek there
    std::fseek(stream.get(), 0, SEEK_END);
    const long end = std::ftell(stream.get());
    const Record appended = Make(9, 1000, 700);
    ASSERT_TRUE(Sleep(para, [&](Probe& p) { Put(p, appended); }));
    std::fseek(stream.get(), end, SEEK_SET);
    ASSERT_TRUE(Wake(para, [&](Probe& p) { got = Get(p); }));
    ExpectSame(got, appended, "appended");
    std::rewind(stream.get());
    ASSERT_TRUE(Wake(para, [&](Probe& p) { got = Get(p); }));
    ExpectSame(got, first[0], "after the rewind");
}

// Within a record: a string stepped back over, a seek before what was read
// ahead, a read after a write, and a write after a read.
TEST(ItemStream, SeeksWithinARecordAndTurnsBetweenReadingAndWriting)
{
    TempStream stream;
    CKvDataPara para;
    para.SetStreamObject(stream.get(), 0);
    const std::vector<Record> records = {Make(1, 1000, 0), Make(2, 8, 900)};
    WriteAll(para, records);
    stream.Rewind();
    std::string text, again;
    Record second;
    ASSERT_TRUE(Wake(para, [&](Probe& p) {
        int n = 0;
        p.DataIn(n);
        p.DataIn(text);
        p.DataRewind(static_cast<int>(text.size()));
        p.DataIn(again);
        std::vector<double> none;
        p.DataIn(none);
        second = Get(p);
        p.DataSeek(0);
        p.DataIn(n);
        EXPECT_EQ(n, 1);
    }));
    EXPECT_EQ(text, records[0].text);
    EXPECT_EQ(again, records[0].text);
    ExpectSame(second, records[1], "second");
    // A write in the middle of a read record replaces what follows it; a
    // read after it goes on behind it.
    long middle = -1;
    ASSERT_TRUE(Sleep(para, [&](Probe& p) {
        p.DataSeek(0);
        int n = 0;
        p.DataIn(n);
        middle = p.DataTell();
        p.DataOut(std::string("short"));
        std::vector<double> rest;
        p.DataOut(rest);
        p.DataOut(5);
        p.DataSeek(middle);
        std::string t;
        p.DataIn(t);
        EXPECT_EQ(t, "short");
    }));
    stream.Rewind();
    Record changed;
    ASSERT_TRUE(Wake(para, [&](Probe& p) { changed = Get(p); }));
    EXPECT_EQ(changed.n, 1);
    EXPECT_EQ(changed.text, "short");
    EXPECT_TRUE(changed.values.empty());
}

// A record larger than the stream's room reaches the file whole.  One that a
// string too long refuses leaves the stream where the record began, for the
// next record: a small one leaves the file as it was, a large one (whose
// first part the file took) is written over.  Over bytes in memory nothing
// can be written.
TEST(ItemStream, LargeAndRefusedRecords)
{
    TempStream stream;
    CKvDataPara para;
    para.SetStreamObject(stream.get(), 0);
    const Record large = Make(3, 1000, 40000); // 320 kB of doubles
    ASSERT_TRUE(Sleep(para, [&](Probe& p) { Put(p, large); }));
    const std::string written = stream.Bytes();
    EXPECT_EQ(written.size(), 4u + 4u + 1000u + 4u + 8u * 40000u);
    EXPECT_EQ(stream.Tell(), static_cast<long>(written.size()));
    const std::string tooLong(1001, 'x');
    EXPECT_FALSE(Sleep(para, [&](Probe& p) {
        p.DataOut(1);
        p.DataOut(tooLong);
    }));
    EXPECT_EQ(stream.Bytes(), written);
    EXPECT_EQ(stream.Tell(), static_cast<long>(written.size()));
    EXPECT_FALSE(Sleep(para, [&](Probe& p) {
        Put(p, large);
        p.DataOut(tooLong);
    }));
    EXPECT_EQ(stream.Tell(), static_cast<long>(written.size()));
    const Record small = Make(4, 2, 1);
    ASSERT_TRUE(Sleep(para, [&](Probe& p) { Put(p, small); }));
    stream.Rewind();
    Record got;
    ASSERT_TRUE(Wake(para, [&](Probe& p) { got = Get(p); }));
    ExpectSame(got, large, "large");
    ASSERT_TRUE(Wake(para, [&](Probe& p) { got = Get(p); }));
    ExpectSame(got, small, "after the refused records");

    CKvDataPara memory;
    memory.SetStreamBytes(written.data(), written.size(), 0);
    EXPECT_FALSE(Sleep(memory, [&](Probe& p) { p.DataOut(1); }));
    EXPECT_EQ(memory.GetItemStream(0)->Tell(), 0);
    ASSERT_TRUE(Wake(memory, [&](Probe& p) { got = Get(p); }));
    ExpectSame(got, large, "from memory");
}

// Peek hands out bytes where they stand, also those the read-ahead must
// fetch past its end, and takes nothing when the file has fewer.
TEST(ItemStream, PeekAcrossTheReadAhead)
{
    std::string bytes(10000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 31 % 251);
    TempStream stream;
    stream.Fill(bytes);
    CKvItemStream s(stream.get());
    s.BeginRecord();
    const std::size_t steps[] = {4090, 4, 10, 5000, 896};
    std::size_t at = 0;
    for (const std::size_t step : steps) {
        const char* seen = s.Peek(step);
        ASSERT_NE(seen, nullptr) << at;
        EXPECT_EQ(std::string(seen, step), bytes.substr(at, step)) << at;
        s.Skip(step);
        at += step;
        EXPECT_EQ(s.Tell(), static_cast<long>(at));
    }
    EXPECT_EQ(s.Peek(1), nullptr);
    EXPECT_FALSE(s.AtEnd());
    EXPECT_EQ(s.Tell(), 10000);
    ASSERT_TRUE(s.EndRecord());
    EXPECT_EQ(std::ftell(stream.get()), 10000);
}
