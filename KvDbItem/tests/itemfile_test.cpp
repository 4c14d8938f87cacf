// The item data file: the byte form of every encoding (golden file written
// by hand), reading values back, the end of the file, the string limit on
// both sides, list reads into lists that hold values, the stream selection
// and the rewind, and the refusal of damaged records and failed writes.
#include "dbitem_env.h"

#include "KvDataItem.h"
#include "kvmessagebox.h"

#include <functional>

using itemtest::Str;
using itemtest::TempStream;

namespace {

using FileProbe = itemtest::RecordProbe;

class ItemFile : public ::testing::Test
{
protected:
    void SetUp() override { para.SetStreamObject(stream.get(), 0); }
    // Writes through SleepItem, then rewinds for reading.
    bool Write(const std::function<void(FileProbe&)>& body)
    {
        FileProbe p;
        p.sleep = body;
        const bool ok = p.SleepItem(&para, 0);
        stream.Rewind();
        return ok;
    }
    bool Read(const std::function<void(FileProbe&)>& body)
    {
        FileProbe p;
        p.wake = body;
        return p.WakeItem(&para, 0);
    }

    TempStream stream;
    CKvDataPara para;
};

} // namespace

TEST_F(ItemFile, EveryEncodingMatchesTheHandWrittenBytes)
{
    ASSERT_TRUE(Write([](FileProbe& p) {
        p.DataOut(3);
        p.DataOut(-2);
        p.DataOut(1.5);
        p.DataOut(true);
        p.DataOut(false);
        p.DataOut(std::string("abc"));
        p.DataOut(std::string());
        p.DataOut(CKvDispPoint(1.5, 2.5, 0.0, true));
        p.DataOut(std::vector<int>{1, -2, 3});
        p.DataOut(std::vector<double>{0.5});
        p.DataOut(std::vector<bool>{true, true, false});
        p.DataOut(std::vector<std::string>{"a", ""});
        p.DataOut(std::vector<double>{});
    }));
    EXPECT_EQ(stream.Bytes(), itemtest::Golden("encodings.hex"));
}

TEST_F(ItemFile, ValuesReadBackAsWritten)
{
    Write([](FileProbe& p) {
        p.DataOut(-7);
        p.DataOut(-0.125);
        p.DataOut(true);
        p.DataOut(std::string("EUGENE ISLAND"));
        p.DataOut(CKvDispPoint(-91.25, 28.5, -1200.0, false));
        p.DataOut(std::vector<double>{1.0, 2.0});
    });
    int i = 0;
    double d = 0;
    bool b = false;
    std::string s;
    CKvDispPoint pt;
    std::vector<double> ds;
    EXPECT_TRUE(Read([&](FileProbe& p) {
        p.DataIn(i);
        p.DataIn(d);
        p.DataIn(b);
        p.DataIn(s);
        p.DataIn(pt);
        p.DataIn(ds);
    }));
    EXPECT_EQ(i, -7);
    EXPECT_EQ(d, -0.125);
    EXPECT_TRUE(b);
    EXPECT_EQ(s, "EUGENE ISLAND");
    EXPECT_EQ(pt.GetX(), -91.25);
    EXPECT_EQ(pt.GetY(), 28.5);
    EXPECT_EQ(pt.GetZ(), -1200.0);
    EXPECT_FALSE(pt.GetDown());
    EXPECT_EQ(ds, (std::vector<double>{1.0, 2.0}));
}

TEST_F(ItemFile, IntAndDoubleListsAppendWhileBoolAndStringListsReplace)
{
    Write([](FileProbe& p) {
        p.DataOut(std::vector<int>{7, 8, 9});
        p.DataOut(std::vector<double>{3.0});
        p.DataOut(std::vector<bool>{false});
        p.DataOut(std::vector<std::string>{"x", "y", "z"});
    });
    std::vector<int> ints{1, 2};
    std::vector<double> doubles{1.0};
    std::vector<bool> bools{true, true};
    std::vector<std::string> strings{"a", "b"};
    Read([&](FileProbe& p) {
        p.DataIn(ints);
        p.DataIn(doubles);
        p.DataIn(bools);
        p.DataIn(strings);
    });
    EXPECT_EQ(ints, (std::vector<int>{1, 2, 7, 8, 9}));
    EXPECT_EQ(doubles, (std::vector<double>{1.0, 3.0}));
    EXPECT_EQ(bools, (std::vector<bool>{false}));
    EXPECT_EQ(strings, (std::vector<std::string>{"x", "y", "z"}));
}

TEST_F(ItemFile, AtTheEndValuesReadAsZeroAndAStartingRecordIsRefused)
{
    // An empty stream: every value reads as nothing.
    int i = 5;
    double d = 5;
    bool b = true;
    std::string s = "kept?";
    std::vector<std::string> list{"old"};
    FileProbe p;
    p.wake = [&](FileProbe& q) {
        q.DataIn(i);
        q.DataIn(d);
        q.DataIn(b);
        q.DataIn(s);
        q.DataIn(list);
    };
    EXPECT_FALSE(p.WakeItem(&para, 0)); // cut short
    EXPECT_EQ(i, 0);
    EXPECT_EQ(d, 0.0);
    EXPECT_FALSE(b);
    EXPECT_EQ(s, "");
    EXPECT_TRUE(list.empty());
    // The end-of-file indicator is now set: the next record is not started.
    bool started = false;
    EXPECT_FALSE(Read([&](FileProbe&) { started = true; }));
    EXPECT_FALSE(started);
}

TEST_F(ItemFile, StringsOfUpToAThousandCharactersReadBack)
{
    const std::string longest(1000, 'q');
    Write([&](FileProbe& p) { p.DataOut(longest); });
    std::string s;
    EXPECT_TRUE(Read([&](FileProbe& p) { p.DataIn(s); }));
    EXPECT_EQ(s, longest);
}

TEST_F(ItemFile, AnOverlongLengthIsReportedAndTheRecordRefused)
{
    stream.Fill(itemtest::I32(1001) + std::string(1001, 'x'));
    kvui::MessageCapture boxes;
    std::string s = "before";
    long after = -1;
    EXPECT_FALSE(Read([&](FileProbe& p) {
        p.DataIn(s);
        after = p.DataTell();
    }));
    ASSERT_EQ(boxes.Texts(), std::vector<std::string>{"Internal error when reading data file. Please report to Korvane."});
    EXPECT_EQ(s, "before");
    EXPECT_EQ(after, 4); // on the first character
    stream.Fill(itemtest::I32(-1));
    EXPECT_FALSE(Read([&](FileProbe& p) { p.DataIn(s); }));
    EXPECT_EQ(boxes.Count(), 2u);
}

TEST_F(ItemFile, ARecordWithAStringLongerThanTheLimitIsNotWritten)
{
    const std::string text = std::string(1000, 'a') + "b";
    itemtest::LogMark log;
    EXPECT_TRUE(Write([&](FileProbe& p) { p.DataOut(std::string("first")); }));
    std::fseek(stream.get(), 0, SEEK_END);
    const long end = stream.Tell();
    FileProbe refused;
    refused.SetItemID("W1");
    refused.sleep = [&](FileProbe& p) {
        p.DataOut(7);
        p.DataOut(text);
        p.DataOut(42);
    };
    EXPECT_FALSE(refused.SleepItem(&para, 0));
    EXPECT_EQ(stream.Tell(), end); // back where the record began
    EXPECT_EQ(log.Count("A text of W1 is longer than 1000 characters: its record is not written to the item data file."),
              1u);
    // The next record takes its place, and the file reads as whole records.
    FileProbe next;
    next.sleep = [](FileProbe& p) { p.DataOut(std::string("second")); };
    EXPECT_TRUE(next.SleepItem(&para, 0));
    stream.Rewind();
    std::string first, second;
    EXPECT_TRUE(Read([&](FileProbe& p) { p.DataIn(first); }));
    EXPECT_TRUE(Read([&](FileProbe& p) { p.DataIn(second); }));
    EXPECT_EQ(first, "first");
    EXPECT_EQ(second, "second");
}

TEST_F(ItemFile, ABadLengthStopsTheRecord)
{
    // After the refused length the file holds "xxxx...": nothing of it is
    // taken for the values that follow.
    stream.Fill(itemtest::I32(1001) + std::string(1001, 'x') + itemtest::I32(5));
    kvui::MessageCapture boxes;
    std::string s = "before", t = "before";
    int i = -1;
    std::vector<int> list{9};
    EXPECT_FALSE(Read([&](FileProbe& p) {
        p.DataIn(s);
        p.DataIn(i);
        p.DataIn(list);
        p.DataIn(t);
    }));
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(s, "before");
    EXPECT_EQ(i, 0);
    EXPECT_EQ(list, std::vector<int>{9});
    EXPECT_EQ(t, "");
    EXPECT_EQ(stream.Tell(), 4); // still just behind the length word
}

TEST_F(ItemFile, DamagedRecordsAreRefused)
{
    using itemtest::F64;
    using itemtest::I32;
    // A large count is held against what the file still holds before
    // anything of it is read; a short list fails where the file ends.
    const struct
    {
        const char* what;
        std::string bytes;
        std::function<void(FileProbe&)> read;
    } cases[] = {
        {"double list beyond the file", I32(1000000) + F64(1.0),
         [](FileProbe& p) {
             std::vector<double> v;
             p.DataIn(v);
         }},
        {"short double list beyond the file", I32(3) + F64(1.0),
         [](FileProbe& p) {
             std::vector<double> v;
             p.DataIn(v);
         }},
        {"doubles without a count beyond the file", F64(1.0) + F64(2.0),
         [](FileProbe& p) {
             std::vector<double> v;
             p.DataInEach(v, 3);
         }},
        {"flags without a count beyond the file", std::string("\x01", 1),
         [](FileProbe& p) {
             std::vector<bool> v;
             p.DataInEach(v, 2);
         }},
        {"int list of the largest count", I32(0x7fffffff) + I32(1),
         [](FileProbe& p) {
             std::vector<int> v;
             p.DataIn(v);
         }},
        {"negative list count", I32(-3),
         [](FileProbe& p) {
             std::vector<double> v;
             p.DataIn(v);
         }},
        {"bool list beyond the file", I32(5) + std::string("\x01\x01", 2),
         [](FileProbe& p) {
             std::vector<bool> v;
             p.DataIn(v);
         }},
        {"string list beyond the file", I32(0x7fffffff) + I32(0) + I32(0),
         [](FileProbe& p) {
             std::vector<std::string> v;
             p.DataIn(v);
         }},
        {"string cut short", I32(10) + "abc",
         [](FileProbe& p) {
             std::string s;
             p.DataIn(s);
         }},
        {"double cut short", std::string("\x01\x02\x03", 3),
         [](FileProbe& p) {
             double d = 0;
             p.DataIn(d);
         }},
    };
    for (const auto& c : cases) {
        stream.Fill(c.bytes);
        EXPECT_FALSE(Read(c.read)) << c.what;
    }
    // A refused count leaves the lists as the end of the file does.
    stream.Fill(I32(1000) + F64(2.0) + I32(1000) + I32(1));
    std::vector<double> doubles{1.0};
    std::vector<std::string> strings{"old"};
    EXPECT_FALSE(Read([&](FileProbe& p) {
        p.DataIn(doubles);
        p.DataIn(strings);
    }));
    EXPECT_EQ(doubles, std::vector<double>{1.0});
    EXPECT_TRUE(strings.empty());
    stream.Fill(F64(2.0) + F64(3.0) + std::string("\x01", 1));
    std::vector<bool> flags{false};
    EXPECT_FALSE(Read([&](FileProbe& p) {
        p.DataInEach(doubles, 2);
        p.DataInEach(flags, 1);
        p.DataInEach(doubles, 1);
    }));
    EXPECT_EQ(doubles, (std::vector<double>{1.0, 2.0, 3.0}));
    EXPECT_EQ(flags, (std::vector<bool>{false, true}));
}

TEST_F(ItemFile, AFailedWriteMakesSleepItemFalse)
{
    FILE* readOnly = std::fopen("/dev/null", "rb");
    ASSERT_NE(readOnly, nullptr);
    para.SetStreamObject(readOnly, 0);
    itemtest::LogMark log;
    FileProbe p;
    p.SetItemID("W9");
    p.sleep = [](FileProbe& q) { q.DataOut(1); };
    EXPECT_FALSE(p.SleepItem(&para, 0));
    EXPECT_EQ(log.Count("The item data file could not take the record of W9."), 1u);
    std::fclose(readOnly);
    // No stream registered under the index: nothing can be written either.
    EXPECT_FALSE(p.SleepItem(&para, 7));
}

TEST_F(ItemFile, IndexMinusOneSelectsStreamZeroAndRewindStepsBackOverAString)
{
    FileProbe p;
    p.sleep = [](FileProbe& q) { q.DataOut(std::string("abc")); };
    EXPECT_TRUE(p.SleepItem(&para, -1));
    EXPECT_EQ(stream.Bytes(), Str("abc"));
    stream.Rewind();
    std::string first, again;
    FileProbe r;
    r.wake = [&](FileProbe& q) {
        q.DataIn(first);
        q.DataRewind(static_cast<int>(first.size()));
        q.DataIn(again);
    };
    EXPECT_TRUE(r.WakeItem(&para, -1));
    EXPECT_EQ(first, "abc");
    EXPECT_EQ(again, "abc");
}

// Values go into and come out of stdio's buffer directly while they fit in
// what it holds: through buffers of every size and kind, with values across
// their ends, the records are those of the default stream, read back whole,
// and the positions told and sought between them are right.
TEST(ItemFileBuffers, RecordsAreTheSameThroughAnyStreamBuffer)
{
    struct Values
    {
        int i = 0;
        std::string name, text, cut;
        double d = 0;
        bool b = false;
        CKvDispPoint point;
        std::vector<double> list;
        std::vector<CKvDispPoint> vertices;
    };
    // The second record's vertex block is larger than a kilobyte.
    const auto vertices = [](int n) {
        std::vector<CKvDispPoint> points;
        for (int k = 0; k < (n == 2 ? 60 : n); ++k)
            points.emplace_back(28.0 + k, -90.0 - n, 0.5 * k, k % 3 != 0);
        return points;
    };
    const auto sleep = [&](int n) {
        return [n, &vertices](FileProbe& p) {
            p.DataOut(-7 * n);
            p.DataOut(std::string("EUGENE ISLAND ") + std::to_string(n));
            p.DataOut(0.125 * n);
            p.DataOut(n % 2 == 1);
            p.DataOut(std::string(300 + n, static_cast<char>('a' + n)));
            p.DataOut(std::string("CUT\0AFTER", 9));
            p.DataOut(CKvDispPoint(-91.25, 28.5 + n, -1200.0, false));
            p.DataOut(std::vector<double>(static_cast<std::size_t>(n), 2.5));
            const std::vector<CKvDispPoint> points = vertices(n);
            p.DataOut(static_cast<int>(points.size()));
            p.DataOutVertices(points);
        };
    };
    const auto wake = [](Values& v) {
        return [&v](FileProbe& p) {
            p.DataIn(v.i);
            p.DataIn(v.name);
            p.DataIn(v.d);
            p.DataIn(v.b);
            p.DataIn(v.text);
            p.DataIn(v.cut);
            p.DataIn(v.point);
            p.DataIn(v.list);
            int count = 0;
            p.DataIn(count);
            p.DataInVertices(v.vertices, count);
        };
    };
    const auto expect = [&](const Values& v, int n) {
        EXPECT_EQ(v.i, -7 * n);
        EXPECT_EQ(v.name, "EUGENE ISLAND " + std::to_string(n));
        EXPECT_EQ(v.d, 0.125 * n);
        EXPECT_EQ(v.b, n % 2 == 1);
        EXPECT_EQ(v.text, std::string(300 + n, static_cast<char>('a' + n)));
        EXPECT_EQ(v.cut, "CUT"); // a text ends at its first zero byte
        EXPECT_EQ(v.point.GetY(), 28.5 + n);
        EXPECT_EQ(v.list, std::vector<double>(static_cast<std::size_t>(n), 2.5));
        const std::vector<CKvDispPoint> points = vertices(n);
        ASSERT_EQ(v.vertices.size(), points.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            EXPECT_EQ(v.vertices[k].GetX(), points[k].GetX());
            EXPECT_EQ(v.vertices[k].GetY(), points[k].GetY());
            EXPECT_EQ(v.vertices[k].GetZ(), points[k].GetZ());
            EXPECT_EQ(v.vertices[k].GetDown(), points[k].GetDown());
        }
    };
    constexpr int kRecords = 3;
    std::string reference;
    {
        TempStream stream;
        CKvDataPara para;
        para.SetStreamObject(stream.get(), 0);
        for (int n = 1; n <= kRecords; ++n) {
            FileProbe p;
            p.sleep = sleep(n);
            ASSERT_TRUE(p.SleepItem(&para, 0));
        }
        reference = stream.Bytes();
    }
    struct Buffer
    {
        int mode;
        std::size_t size;
    };
    const Buffer buffers[] = {{_IONBF, 0}, {_IOFBF, 1}, {_IOFBF, 5}, {_IOFBF, 16}, {_IOFBF, 333}, {_IOLBF, 64}};
    for (const Buffer& buffer : buffers) {
        SCOPED_TRACE(std::to_string(buffer.mode) + " " + std::to_string(buffer.size));
        std::vector<char> bytes(buffer.size + 1);
        FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        std::setvbuf(file, buffer.size ? bytes.data() : nullptr, buffer.mode, buffer.size);
        CKvDataPara para;
        para.SetStreamObject(file, 0);
        std::vector<long> starts;
        for (int n = 1; n <= kRecords; ++n) {
            FileProbe p;
            p.sleep = sleep(n);
            starts.push_back(std::ftell(file));
            EXPECT_TRUE(p.SleepItem(&para, 0));
        }
        EXPECT_EQ(std::ftell(file), static_cast<long>(reference.size()));
        std::rewind(file);
        std::string written(reference.size() + 1, '\0');
        written.resize(std::fread(written.data(), 1, written.size(), file));
        EXPECT_EQ(written, reference);

        std::rewind(file);
        for (int n = 1; n <= kRecords; ++n) {
            Values v;
            FileProbe p;
            p.wake = wake(v);
            long at = -1;
            p.wake = [&](FileProbe& q) {
                at = q.DataTell();
                wake(v)(q);
            };
            EXPECT_TRUE(p.WakeItem(&para, 0));
            EXPECT_EQ(at, starts[static_cast<std::size_t>(n - 1)]);
            expect(v, n);
        }
        // Back to the second record, and on to the end again.
        Values again;
        FileProbe back;
        back.wake = [&](FileProbe& q) {
            q.DataSeek(starts[1]);
            wake(again)(q);
        };
        EXPECT_TRUE(back.WakeItem(&para, 0));
        expect(again, 2);
        EXPECT_EQ(std::ftell(file), starts[2]);
        std::fclose(file);
    }
}

// An empty id ends the items and is left where it is; a whole one is taken,
// up to its first zero byte.  Also where the id lies in the stream's buffer.
TEST(ItemFileBuffers, AnEmptyIdIsLeftWhereItIsAndAnIdIsTaken)
{
    const std::string bytes = Str("") + Str(std::string("\0X", 2)) + Str(std::string("W1\0Z", 4)) + Str("W22");
    struct Case
    {
        long at;
        bool taken;
        std::string id;
        long after;
    };
    const Case cases[] = {{0, false, "", 0}, {4, false, "", 4}, {10, true, "W1", 18}, {18, true, "W22", 25}};
    for (const std::size_t size : {std::size_t(0), std::size_t(3), std::size_t(64)}) {
        std::vector<char> buffer(size + 1);
        FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        std::setvbuf(file, size ? buffer.data() : nullptr, size ? _IOFBF : _IONBF, size);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fflush(file);
        CKvDataPara para;
        para.SetStreamObject(file, 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(size) + " at " + std::to_string(c.at));
            std::fseek(file, c.at, SEEK_SET);
            std::fgetc(file); // the buffer filled from the id on
            std::fseek(file, c.at, SEEK_SET);
            FileProbe p;
            p.SetItemID("before");
            bool taken = !c.taken;
            long after = -1;
            p.wake = [&](FileProbe& q) {
                taken = q.WakeItemId();
                after = q.DataTell();
            };
            EXPECT_TRUE(p.WakeItem(&para, 0));
            EXPECT_EQ(taken, c.taken);
            EXPECT_EQ(p.GetItemID(), c.taken ? c.id : "before");
            EXPECT_EQ(after, c.after);
        }
        std::fclose(file);
    }
}

TEST(CKvDataItemBase, WritesAndReadsNoRecord)
{
    TempStream stream;
    CKvDataPara para;
    para.SetStreamObject(stream.get(), 0);
    CKvDataItem item;
    EXPECT_FALSE(item.SleepItem(&para, 0));
    EXPECT_EQ(stream.Bytes(), "");
    stream.Fill("abcd");
    EXPECT_FALSE(item.WakeItem(&para, 0));
    EXPECT_EQ(stream.Tell(), 0);
}
