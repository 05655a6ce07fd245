// The files a command reads, as Unix tools take them: several in turn, "-"
// for standard input, each an input of its own; a file that cannot be read
// ends the run after what was done; refusals point at the file, line and
// column; CSV records across lines; one blank rule for every value.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "support/command_run.h"
#include "support/written_set.h"

namespace cli {
namespace {

// Files in a folder of their own, gone after the test.
class Files : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("tarvelo-files-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string write(const std::string &name, const std::string &text) const {
        const std::filesystem::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    std::filesystem::path dir_;
};

const std::string kSet =
    std::string(orbit::sgp4::kWrittenLine1) + "\n" + std::string(orbit::sgp4::kWrittenLine2) + "\n";

TEST_F(Files, sets_are_read_from_each_file_in_turn_and_standard_input_as_a_dash) {
    const std::string one = write("one.tle", "ONE\n" + kSet);
    // A set cut at the end of a file is cut there, not finished by the next.
    const std::string two = write("two.tle", "\xef\xbb\xbf# made by hand\nTWO\n" + kSet +
                                                 std::string(orbit::sgp4::kWrittenLine1) + "\n");
    const Ran r = run({"tle", "--json", one, "-", two}, "STDIN\n" + kSet);
    EXPECT_EQ(r.status, 1) << r.err;
    const std::vector<std::string> rows = linesOf(r.out);
    ASSERT_EQ(rows.size(), 4U) << r.out;
    EXPECT_EQ(rows[0].rfind(R"({"row":1,"name":"ONE",)", 0), 0U) << rows[0];
    EXPECT_EQ(rows[1].rfind(R"({"row":2,"name":"STDIN",)", 0), 0U) << rows[1];
    EXPECT_EQ(rows[2].rfind(R"({"row":3,"name":"TWO",)", 0), 0U) << rows[2];
    EXPECT_EQ(rows[3], R"({"row":4,"at":")" + two +
                           R"(:5","error":"line 2: missing: the input ended after line 1"})");
    // The same sets from one input give the same states.
    const Ran joined = run({"tle", "--lines"}, "ONE\n" + kSet);
    EXPECT_EQ(linesOf(run({"tle", "--lines", one}).out), linesOf(joined.out));
}

TEST_F(Files, a_file_that_cannot_be_read_ends_the_run_after_the_rows_before_it) {
    const std::string good = write("good.tle", kSet);
    const std::string missing = (dir_ / "missing.tle").string();
    const Ran r = run({"tle", "--lines", good, missing, good});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(linesOf(r.out).size(), 2U) << r.out;
    EXPECT_EQ(r.err, "tarvelo-cli: cannot read " + missing + ": No such file or directory\n");
    const Ran folder = run({"--batch", dir_.string()});
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.err, "tarvelo-cli: cannot read " + dir_.string() + ": Is a directory\n");
    const Ran state = run({"elements", "--body", "Earth", missing});
    EXPECT_EQ(state.status, 1);
    EXPECT_EQ(state.out, "");
    EXPECT_NE(state.err.find("cannot read " + missing), std::string::npos) << state.err;
    // A file's name is shown escaped, as every text given is.
    const Ran odd = run({"tle", (dir_ / "a\x1b[2Jb").string()});
    EXPECT_NE(odd.err.find("a\\x1b[2Jb: No such file"), std::string::npos) << odd.err;
}

TEST_F(Files, batch_files_each_have_their_own_header_and_rows_number_on) {
    const std::string csv = write("rows.csv", "Apo,PERI\n300,200\n300,500\n");
    const std::string json = write("rows.jsonl", "{\"apo\": 400}\n{\"apo\": 400, \"lat\": 95}\n");
    const Ran r = run({"--batch", "--body", "Earth", csv, json});
    EXPECT_EQ(r.status, 1);
    const std::vector<std::string> rows = linesOf(r.out);
    ASSERT_EQ(rows.size(), 4U) << r.out << r.err;
    EXPECT_NE(rows[0].find("\"apoapsis_radius_km\":6671,"), std::string::npos) << rows[0];
    EXPECT_EQ(rows[1],
              R"({"row":2,"at":")" + csv + R"(:3:5","error":"peri 500: outside 0 to 300"})");
    EXPECT_EQ(rows[2].rfind(R"({"row":3,)", 0), 0U);
    EXPECT_EQ(rows[3],
              R"({"row":4,"at":")" + json + R"(:2:14","error":"lat 95: outside -90 to 90"})");
    // A later file whose header names no input ends the run there, the rows
    // before it written.
    const std::string bad = write("bad.csv", "apo,speed\n300,1\n");
    const Ran stopped = run({"--batch", "--body", "Earth", csv, bad});
    EXPECT_EQ(stopped.status, 2);
    EXPECT_EQ(linesOf(stopped.out).size(), 2U);
    EXPECT_EQ(stopped.err.rfind("tarvelo-cli: " + bad + ":1: the header names 'speed'", 0), 0U)
        << stopped.err;
}

// RFC 4180: a quoted field runs across lines, a doubled quote is a quote;
// the next row is counted from the line it starts on.
TEST(Csv, a_quoted_field_runs_across_lines) {
    const Ran r = run({"--batch", "--body", "Earth"},
                      "apo,lat,body\r\n300,\"1\r\n2\",Earth\r\n400,\"\"\"x\"\"\",Earth\r\n"
                      "500,0,\"Earth\"\r\n600,\"open\n");
    const std::vector<std::string> rows = linesOf(r.out);
    ASSERT_EQ(rows.size(), 4U) << r.out;
    EXPECT_EQ(
        rows[0],
        R"({"row":1,"at":"standard input:2:5","error":"lat '1\\x0a2': not a number from -90 to 90"})");
    EXPECT_EQ(
        rows[1],
        R"({"row":2,"at":"standard input:4:5","error":"lat '\"x\"': not a number from -90 to 90"})");
    EXPECT_NE(rows[2].find("\"apoapsis_radius_km\":6871,"), std::string::npos) << rows[2];
    EXPECT_EQ(rows[3], R"({"row":4,"at":"standard input:6","error":"a quote is left open"})");
}

// Leading and trailing blanks and tabs are no part of any value, wherever
// it is given; blanks inside one still refuse it.
TEST(Blanks, are_taken_off_every_value_alike) {
    const Ran plain = run({"--body", "Earth", "--peri", "5", "--lines", "peri"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    for (const char *peri : {" 5", "5 ", "\t5\t"}) {
        const Ran r = run({"--body", " Earth\t", "--peri", peri, "--lines", "peri"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, plain.out) << peri;
    }
    EXPECT_EQ(run({"--batch"}, "{\"body\": \" Earth \", \"peri\": \"5 \"}\n").out,
              run({"--batch"}, "{\"body\": \"Earth\", \"peri\": 5}\n").out);
    EXPECT_EQ(run({"--body", "Earth", "--peri", "5 0"}).status, 2);
}

}  // namespace
}  // namespace cli
