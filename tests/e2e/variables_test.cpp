// The runtime's variables with bad values, on the built executable: each
// gets one line on standard error naming the variable and the problem,
// and the exit code is non-zero exactly when the program could not do what
// the variables asked for.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"

namespace {

// Each test hands Start a few NAME=value strings; Start lays them over a fixed base environment,
// runs the executable to its end and returns the exit status with the kept standard error. The
// tests then compare that text whole, by its beginning or by its line count. SetUp makes a new
// scratch folder for each test, and its plain file and subfolder double as paths that cannot be
// written. Runs within one test share that folder, so what a run leaves there is still present for
// the next.
const std::string kExecutable = TOVRELL_EXECUTABLE;

// A folder that cannot be opened gives an empty set, the same as an empty folder. The set makes
// comparisons independent of the order readdir returns.
std::set<std::string> FolderContents(const std::string& folder) {
  std::set<std::string> names;
  if (DIR* d = opendir(folder.c_str())) {
    while (dirent* e = readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.insert(e->d_name);
    closedir(d);
  }
  return names;
}

struct Outcome {
  // Stays -1 when the program timed out, and is 128 when a signal ended it, so neither can pass
  // for an expected 0 or 1.
  int status = -1;
  std::string errors;  // what the program printed, without the snapshot's report on standard output
};

// getline strips the line end, so it is put back on each kept line; a last line without one gains
// it.
std::string WithoutSnapshotReport(const std::string& output) {
  std::string kept;
  std::stringstream lines(output);
  std::string line;
  while (std::getline(lines, line))
    if (line.rfind("snapshot written to ", 0) != 0) kept += line + "\n";
  return kept;
}

// A scratch folder per test, with a plain file and a folder in it.
class BadVariables : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::string(TOVRELL_BINARY_DIR) + "/e2e/variables-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    mkdir((std::string(TOVRELL_BINARY_DIR) + "/e2e").c_str(), 0755);
    std::string clean = "rm -rf '" + dir_ + "'";
    // Leftovers of an earlier run must be gone, or the checked mkdir calls below would fail on
    // existing folders.
    ASSERT_EQ(std::system(clean.c_str()), 0);
    ASSERT_EQ(mkdir(dir_.c_str(), 0755), 0);
    ASSERT_EQ(mkdir((dir_ + "/folder").c_str(), 0755), 0);
    std::ofstream(dir_ + "/file") << "x";
  }

  // Runs the program on the headless host; without a TOVRELL_SNAPSHOT of
  // the test's own it takes a picture into the scratch folder and ends.
  Outcome Start(std::vector<std::string> env) {
    bool snapshot = false;
    for (const std::string& e : env) snapshot = snapshot || e.rfind("TOVRELL_SNAPSHOT=", 0) == 0;
    if (!snapshot) env.push_back("TOVRELL_SNAPSHOT=" + dir_ + "/picture.png");
    // Spawn applies the entries in order, so the base goes in front and a test's own
    // TOVRELL_HOST=wayland replaces headless. Entries ending in "=" unset variables inherited from
    // the tester's shell.
    env.insert(env.begin(), {"DISPLAY=", "TOVRELL_HOST=headless", "TOVRELL_DUMP=", "TOVRELL_TRACE=",
                             "TOVRELL_PROFILE=", "TOVRELL_EXIT=", "TOVRELL_DPI="});
    std::string output = dir_ + "/output.txt";
    pid_t app = e2e::Spawn({kExecutable}, env, output);
    Outcome run;
    run.status = e2e::WaitForExit(app, 30);
    if (run.status == -1) kill(app, SIGKILL);
    run.errors = WithoutSnapshotReport(e2e::ReadFile(output));
    // Removed before returning, so that folder listings taken around a run do not differ by this
    // file.
    unlink(output.c_str());
    return run;
  }

  static int Lines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
  }

  std::string dir_;
};

TEST_F(BadVariables, AnUnknownHostEndsTheProgram) {
  Outcome run = Start({"TOVRELL_HOST=wayland"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, "tovrell: TOVRELL_HOST: no host is called \"wayland\" (hosts: headless, x11)\n");
}

TEST_F(BadVariables, ASnapshotThatCannotBeWrittenEndsTheProgramWithFailure) {
  struct Case {
    std::string path;
    std::string problem;
  };
  // Three ways to fail: the target is itself a folder, its parent is missing, or its parent is a
  // plain file.
  const Case cases[] = {
      {dir_ + "/folder", "it names a folder"},
      {dir_ + "/missing/picture.png", "its folder " + dir_ + "/missing does not exist"},
      {dir_ + "/file/picture.png", dir_ + "/file is not a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Outcome run = Start({"TOVRELL_SNAPSHOT=" + c.path});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "tovrell: TOVRELL_SNAPSHOT: no picture is written to \"" + c.path + "\": " + c.problem + "\n");
  }
  // The counter-check: with the writable path Start supplies, the same set-up ends with 0 and
  // prints nothing.
  Outcome fine = Start({});
  EXPECT_EQ(fine.status, 0);
  EXPECT_EQ(fine.errors, "");
}

TEST_F(BadVariables, ADumpThatCannotBeWrittenIsReportedOnceAndLeavesNoFileBehind) {
  for (const std::string& path : {dir_ + "/folder", dir_ + "/missing/state.json", dir_ + "/file/state.json"}) {
    SCOPED_TRACE(path);
    std::set<std::string> before = FolderContents(dir_), folderBefore = FolderContents(dir_ + "/folder");
    Outcome run = Start({"TOVRELL_DUMP=" + path});
    EXPECT_EQ(run.status, 0) << "the program itself ran";
    EXPECT_EQ(Lines(run.errors), 1) << run.errors;
    // rfind from position 0 tests the beginning only; the reason after the colon is left open.
    EXPECT_EQ(run.errors.rfind("tovrell: TOVRELL_DUMP: no dump is written to \"" + path + "\": ", 0), 0u) << run.errors;
    std::set<std::string> after = FolderContents(dir_);
    // Start's default picture is new after the first pass but already there before the later ones,
    // so it is dropped from both sets.
    after.erase("picture.png");
    before.erase("picture.png");
    EXPECT_EQ(after, before);
    EXPECT_EQ(FolderContents(dir_ + "/folder"), folderBefore);
  }
  // A good path: the dump alone, no temporary file beside it.
  Outcome run = Start({"TOVRELL_DUMP=" + dir_ + "/folder/state.json"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(FolderContents(dir_ + "/folder"), std::set<std::string>{"state.json"});
  EXPECT_NE(e2e::ReadFile(dir_ + "/folder/state.json").find("\"windows\""), std::string::npos);
}

TEST_F(BadVariables, HugeValuesAreShownCut) {
  const std::string huge(100000, 'q');
  // The first switch, os=6.1, draws no complaint; the message quotes only the second, cut to 200
  // characters with its full length given.
  Outcome profile = Start({"TOVRELL_PROFILE=os=6.1," + huge});
  EXPECT_EQ(profile.status, 0) << "the default profile is used";
  EXPECT_EQ(profile.errors, "tovrell: TOVRELL_PROFILE: the switch \"" + huge.substr(0, 200) +
                                "\"... (100000 characters) is not understood; using the default profile\n");
  Outcome trace = Start({"TOVRELL_TRACE=" + huge});
  EXPECT_EQ(trace.status, 0);
  EXPECT_EQ(Lines(trace.errors), 1);
  // The bound shows that the 100000-character value was not echoed whole.
  EXPECT_LT(trace.errors.size(), 400u);
  EXPECT_NE(trace.errors.find("TOVRELL_TRACE"), std::string::npos);
  // One value without a number, one with text after the number, and one above the upper limit of
  // 480.
  for (const char* dpi : {"lots", "96dpi", "4800"}) {
    Outcome run = Start({std::string("TOVRELL_DPI=") + dpi});
    EXPECT_EQ(run.status, 0) << "drawn at 96 dpi";
    EXPECT_EQ(run.errors, std::string("tovrell: TOVRELL_DPI: \"") + dpi +
                              "\" is not a whole number of dots per inch from 48 to 480; the screen has 96\n");
  }
  Outcome exitValue = Start({"TOVRELL_EXIT=last-frame"});
  EXPECT_EQ(exitValue.status, 0);
  EXPECT_EQ(exitValue.errors, "tovrell: TOVRELL_EXIT: \"last-frame\" is not understood (known: first-frame)\n");
}

}  // namespace
