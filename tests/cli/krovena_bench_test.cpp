// krovena-bench run as a child process on small files written for each test.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/dictionary_file.h"
#include "platform/cp1251.h"

// The process environment, handed unchanged to the spawned program.
extern char** environ;

namespace {

// The result of one run. exitCode is the child's exit status, or -1 when the child could not be
// started or did not exit normally. out and err hold everything it wrote to standard output and
// standard error.
struct BenchRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Reads in binary mode, so bytes such as CR reach the comparisons unchanged.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Splits with getline, which drops each LF and keeps a CR before it. A last line without LF still
// counts and a trailing LF adds no empty line: "a\nb\n" gives {"a", "b"}, and "" gives no line at
// all.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Each test gets its own folder under the system temp folder, named after the test and this
// process id, so two processes running the suite at once share no files. TearDown removes the
// folder with everything the test and the program wrote there.
class KrovenaBenchTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               (std::string("krovena-bench-") + info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Writes a file in the test's folder and gives its path.
    std::string File(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = dir_ / name;
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the path is handed to the program.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // Starts the program with args, sends its standard output and error to files in the test
    // folder, waits for it, then reads both files. A spawn failure is recorded as a test failure
    // and returns exitCode -1 with empty texts.
    BenchRun Run(const std::vector<std::string>& args) {
        const std::string outPath = (dir_ / "stdout").string();
        const std::string errPath = (dir_ / "stderr").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // O_TRUNC empties files left by an earlier Run in the same test, so each result holds only
        // this run's output.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

        // argv[0] is the program path itself, followed by the options in the given order.
        std::vector<std::string> all{KROVENA_BENCH_PATH};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // argv points into the strings of all, which stays unchanged and alive until posix_spawn
        // below has copied them.
        for (std::string& arg : all) {
            argv.push_back(arg.data());
        }
        // posix_spawn expects argv to end with a null pointer.
        argv.push_back(nullptr);

        BenchRun run;
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, KROVENA_BENCH_PATH, &actions, nullptr, argv.data(), environ);
        // The file actions are only needed by posix_spawn, so they are released whether or not it
        // succeeded.
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << KROVENA_BENCH_PATH;
            return run;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // A child ended by a signal has no exit status and counts as -1, which fails every
        // exitCode expectation.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Read only after waitpid, so the child has finished writing both files.
        run.out = ReadText(outPath);
        run.err = ReadText(errPath);
        return run;
    }

    // The 3 × 3 board with А in the middle and its dictionary as a word list.
    std::vector<std::string> TwelveMoveArgs() {
        // The third line carries text after its word, yet the expected moves show only ДА, so that
        // text is not part of the word.
        return {"--words", File("words.txt", "Я\nАД\nДА  a description\nБАК\n"), "--board",
                File("board.txt", "...\n.А.\n...\n")};
    }

    // The test's folder, set in SetUp and removed in TearDown.
    std::filesystem::path dir_;
};

// The search finds ДА, Я, ДА, Я, АД, АД, АД, АД, ДА, Я, ДА, Я; the list shows them longest first,
// equally long moves in the order the search found them.
const std::vector<std::string> TwelveMoveLines = {
    "ДА\t-\t1,2\tД\t1,2 2,2", "ДА\t-\t2,1\tД\t2,1 2,2", "АД\t-\t2,1\tД\t2,2 2,1",
    "АД\t-\t2,3\tД\t2,2 2,3", "АД\t-\t1,2\tД\t2,2 1,2", "АД\t-\t3,2\tД\t2,2 3,2",
    "ДА\t-\t2,3\tД\t2,3 2,2", "ДА\t-\t3,2\tД\t3,2 2,2", "Я\t-\t1,2\tЯ\t1,2",
    "Я\t-\t2,1\tЯ\t2,1",      "Я\t-\t2,3\tЯ\t2,3",      "Я\t-\t3,2\tЯ\t3,2",
};

// Each line is tab-separated: the word, the score ('-' without --efficiency), the added cell as
// row,col, the added letter, and the path of cells.
TEST_F(KrovenaBenchTest, PrintsTheTwelveMovesInListOrder) {
    const BenchRun run = Run(TwelveMoveArgs());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(LinesOf(run.out), TwelveMoveLines);
    EXPECT_EQ(run.out.back(), '\n');
    EXPECT_EQ(run.err, "");
}

TEST_F(KrovenaBenchTest, StoredDictionaryAndExclusionsAsGiven) {
    DescriptionMap map;
    for (const char* word : {"Я", "АД", "ДА", "БАК"}) {
        map[Utf8ToCp1251(word)] = "x";
    }
    const std::string dict = File("dict.txt", EncodeBytes(FormatDictionaryText(map)));
    // The same board as TwelveMoveArgs, but with blanks for empty cells and CR LF line ends, so
    // the board reader must accept both.
    const std::string board = File("board.txt", "   \r\n А \r\n   \r\n");

    // The map writes words in byte order (АД, БАК, ДА, Я): the search order stays the same.
    BenchRun run = Run({"--dict", dict, "--board", board});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(LinesOf(run.out), TwelveMoveLines);

    // ДА removes its four lines (indices 0, 1, 6, 7). The lower-case я matches nothing, so all
    // four Я lines stay: 12 - 4 = 8 lines.
    run = Run({"--dict", dict, "--board", board, "--exclude", "ДА", "--exclude", "я"});   // no case change
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Indices 2 to 5 are the АД moves and 8 to 11 the Я moves.
    std::vector<std::string> withoutDa(TwelveMoveLines.begin() + 2, TwelveMoveLines.begin() + 6);
    withoutDa.insert(withoutDa.end(), TwelveMoveLines.begin() + 8, TwelveMoveLines.end());
    EXPECT_EQ(LinesOf(run.out), withoutDa);
}

// With # in two corners and * in the middle, the expected output holds only one-letter words at
// 2,2, Я before А; ОН and ОНА never appear.
TEST_F(KrovenaBenchTest, TypedCandidateAndBorderCells) {
    const BenchRun run = Run({"--words", File("words.txt", "Я\nОН\nА\nОНА\n"), "--board",
                              File("board.txt", "#..\n.*.\n..#\n")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(LinesOf(run.out), (std::vector<std::string>{"Я\t-\t2,2\tЯ\t2,2", "А\t-\t2,2\tА\t2,2"}));
}

// A board without letters offers КОТ no move: exit code 0 and empty output, not an error.
TEST_F(KrovenaBenchTest, NoMovesIsAnEmptySuccess) {
    const BenchRun run = Run({"--words", File("words.txt", "КОТ\n"), "--board", File("board.txt", "...\n...\n...\n")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
}

// With --repeat 5 the moves are still printed once. Standard error gets a single line naming the
// run count and the median and minimum times.
TEST_F(KrovenaBenchTest, RepeatReportsTimesOnStandardErrorOnly) {
    std::vector<std::string> args = TwelveMoveArgs();
    args.insert(args.end(), {"--repeat", "5"});
    const BenchRun run = Run(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(LinesOf(run.out), TwelveMoveLines);
    // ASSERT ends the test here, so the text checks below only run on a one-line report.
    ASSERT_EQ(LinesOf(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find("5 runs"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("median"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("minimum"), std::string::npos) << run.err;
}

TEST_F(KrovenaBenchTest, EfficiencyListsTheScoredMovesHighestFirst) {
    // One level deep every two-letter move leaves a two-letter reply (2 - 2) and every Я one
    // (1 - 2); equal scores keep the length order.
    const std::vector<std::string> expected = {
        "ДА\t0\t1,2\tД\t1,2 2,2", "ДА\t0\t2,1\tД\t2,1 2,2", "АД\t0\t2,1\tД\t2,2 2,1",
        "АД\t0\t2,3\tД\t2,2 2,3", "АД\t0\t1,2\tД\t2,2 1,2", "АД\t0\t3,2\tД\t2,2 3,2",
        "ДА\t0\t2,3\tД\t2,3 2,2", "ДА\t0\t3,2\tД\t3,2 2,2", "Я\t-1\t1,2\tЯ\t1,2",
        "Я\t-1\t2,1\tЯ\t2,1",     "Я\t-1\t2,3\tЯ\t2,3",     "Я\t-1\t3,2\tЯ\t3,2",
    };
    // Standard error stays empty: unlike --repeat, scoring adds no report.
    std::vector<std::string> args = TwelveMoveArgs();
    args.insert(args.end(), {"--efficiency", "1"});
    const BenchRun run = Run(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(LinesOf(run.out), expected);
    EXPECT_EQ(run.err, "");
}

// Every case must fail the same way: exit code 2, nothing on standard output, and exactly one line
// on standard error containing inMessage. That line names the option, file, line number or size
// range at fault.
TEST_F(KrovenaBenchTest, BadInputGivesOneLineOnStandardErrorAndExitCodeTwo) {
    const std::string words = File("words.txt", "ДА\n");
    const std::string board = File("board.txt", "...\n.А.\n...\n");
    // Never written, so it names a file that does not exist.
    const std::string missing = (dir_ / "missing.txt").string();
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string inMessage;   // a part of the message naming the problem
    };
    // Boards must be 3 to 16 rows, each as long as the row count; 3 rows of 4 is "not square", and
    // an empty file gets the size message. Input is read as UTF-8 and converted to Windows-1251: a
    // malformed byte or a character outside the code page is reported by line, counted from 1.
    const std::vector<Case> cases = {
        {"NoArguments", {}, "--dict"},
        {"UnknownOption", {"--words", words, "--board", board, "--fast", "1"}, "--fast"},
        {"OptionWithoutValue", {"--words", words, "--board"}, "--board needs a value"},
        {"StrayArgument", {"--words", words, "--board", board, "extra"}, "extra"},
        {"BothDictAndWords", {"--words", words, "--dict", words, "--board", board}, "exactly one"},
        {"NoBoard", {"--words", words}, "--board"},
        {"MissingDictionary", {"--dict", missing, "--board", board}, missing},
        {"MissingWordList", {"--words", missing, "--board", board}, missing},
        {"MissingBoard", {"--words", words, "--board", missing}, missing},
        {"NotSquare", {"--words", words, "--board", File("b1", "....\n....\n....\n")}, "not square"},
        {"RaggedRow", {"--words", words, "--board", File("b2", "...\n..\n...\n")}, "line 2"},
        {"TooSmall", {"--words", words, "--board", File("b3", "..\n..\n")}, "3 to 16"},
        {"TooLarge", {"--words", words, "--board", File("b4", [] {
                          // 17 rows of 17 dots, one more than the largest size allowed.
                          std::string rows;
                          for (int i = 0; i < 17; ++i) rows += std::string(17, '.') + "\n";
                          return rows;
                      }())},
         "3 to 16"},
        {"EmptyBoard", {"--words", words, "--board", File("b5", "")}, "3 to 16"},
        {"BoardLetterOutsideTheCodePage", {"--words", words, "--board", File("b6", "...\n.中.\n...\n")}, "line 2"},
        {"MalformedUtf8Board", {"--words", words, "--board", File("b7", "...\n.\xFF.\n...\n")}, "line 2"},
        {"WordOutsideTheCodePage", {"--words", File("w1", "ДА\n日本\n"), "--board", board}, "line 2"},
        {"ExcludeOutsideTheCodePage", {"--words", words, "--board", board, "--exclude", "中"}, "--exclude"},
        {"RepeatZero", {"--words", words, "--board", board, "--repeat", "0"}, "--repeat"},
        {"RepeatNotANumber", {"--words", words, "--board", board, "--repeat", "many"}, "many"},
        {"EfficiencyNotANumber", {"--words", words, "--board", board, "--efficiency", "deep"}, "deep"},
        {"EfficiencyTooDeep", {"--words", words, "--board", board, "--efficiency", "6"}, "0 to 5"},
    };
    // EXPECT rather than ASSERT lets every case run after a failure, and c.name labels each
    // message. All cases share the folder, but Run truncates the output files each time.
    for (const Case& c : cases) {
        const BenchRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_EQ(LinesOf(run.err).size(), 1u) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find(c.inMessage), std::string::npos) << c.name << ": " << run.err;
    }
}

}  // namespace
