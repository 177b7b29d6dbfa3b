// The ready-made client streams: safe saves onto every kind of destination,
// the disk stream over them, and the memory stream.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <thread>

#include "COrvFileStreams.h"
#include "COrvR.h"

using namespace TdOrv;

namespace {

// Saves over new files, existing files, links, devices and pipes, and checks after each commit,
// failure or abandoned save what the destination holds and which names the folder lists. The
// fixture makes a fresh folder under /tmp, and the sorted list of its names reveals leftover
// temporary files. The later tests put the disk stream on top, for saving, for reading with a
// limited way back and for files beside the main one, and end with the memory stream. A save has
// to be committed or closed before its bytes may be looked for under the destination's name.
std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Looks at a link itself unless told to follow it, so a link replaced by a plain file shows as a
// changed mode. The result 0 means that nothing is there, since the mode of an existing file
// carries its type bits and is not 0.
mode_t modeOf(const std::string& path, bool followLinks = false) {
  struct stat info;
  int result = followLinks ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info);
  return result == 0 ? info.st_mode : 0;
}

class SafeSave : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/orv-safe-save-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    mFolder = pattern;
  }
  // The permissions come back first, because a test may have made the folder read-only and rm
  // could then not remove the files in it.
  void TearDown() override {
    ::chmod(mFolder.c_str(), 0755);
    std::system(("rm -rf '" + mFolder + "'").c_str());
  }
  // An empty name gives the folder with a trailing slash, which OpenFailuresSayWhy uses to open a
  // folder.
  std::string path(const std::string& name) const { return mFolder + "/" + name; }
  // The names in the folder, sorted, joined by spaces.
  std::string names() const {
    std::vector<std::string> found;
    if (DIR* dir = opendir(mFolder.c_str())) {
      while (dirent* entry = readdir(dir))
        if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..") found.push_back(entry->d_name);
      closedir(dir);
    }
    std::sort(found.begin(), found.end());
    std::string joined;
    for (const std::string& name : found) joined += (joined.empty() ? "" : " ") + name;
    return joined;
  }
  std::string mFolder;
};

// A destination prepared in the folder; `name` is what is opened.
struct DestinationCase {
  const char* label;
  // Returns void because the fatal gtest assertions inside need that. Such a failure leaves only
  // the lambda, not the test that called it.
  std::function<void(const std::string& folder)> prepare;
  const char* name;
  const char* target;         // the file that ends up holding the bytes
  const char* namesAfter;     // the folder afterwards, committed or given up
  const char* targetIfGivenUp;  // what the target holds when the save is given up ("-": it does not exist)
};

// For a link, `name` and `target` differ: the bytes belong in the file at the end of the chain
// while the links stay. With DanglingLink a commit creates new.orv, and out.orv still points to
// it.
const DestinationCase kDestinations[] = {
    {"NewFile", [](const std::string&) {}, "out.orv", "out.orv", "out.orv", "-"},
    {"ExistingFile", [](const std::string& f) { writeFile(f + "/out.orv", "old"); }, "out.orv", "out.orv",
     "out.orv", "old"},
    {"LinkToFile",
     [](const std::string& f) {
       writeFile(f + "/real.orv", "old");
       // The link text is relative, so it is resolved from the folder of the link and not from the
       // working directory.
       ASSERT_EQ(::symlink("real.orv", (f + "/out.orv").c_str()), 0);
     },
     "out.orv", "real.orv", "out.orv real.orv", "old"},
    {"LinkToLinkToFile",
     [](const std::string& f) {
       ASSERT_EQ(::mkdir((f + "/sub").c_str(), 0755), 0);
       writeFile(f + "/sub/real.orv", "old");
       ASSERT_EQ(::symlink("sub/real.orv", (f + "/mid.orv").c_str()), 0);
       // An absolute link leads to a relative one, so both ways of resolving occur in one chain.
       // The target lies in sub, and the folder's list shows only "sub" for it.
       ASSERT_EQ(::symlink((f + "/mid.orv").c_str(), (f + "/out.orv").c_str()), 0);
     },
     "out.orv", "sub/real.orv", "mid.orv out.orv sub", "old"},
    {"DanglingLink", [](const std::string& f) { ASSERT_EQ(::symlink("new.orv", (f + "/out.orv").c_str()), 0); },
     "out.orv", "new.orv", "new.orv out.orv", "-"},
};

// gtest finds this by argument type and prints the label in messages instead of the raw bytes of
// the structure.
void PrintTo(const DestinationCase& c, std::ostream* out) { *out << c.label; }

class SafeSaveDestination : public SafeSave, public ::testing::WithParamInterface<DestinationCase> {};

TEST_P(SafeSaveDestination, CommitReplacesTheTargetAndGivingUpLeavesItAsItWas) {
  const DestinationCase& c = GetParam();
  c.prepare(mFolder);
  // Is 0 for NewFile, where nothing exists yet. A dangling link still has a mode of its own.
  const mode_t linkMode = modeOf(path(c.name));
  const std::string before = names();
  const bool targetExists = std::string(c.targetIfGivenUp) != "-";
  // Round 0 gives up by leaving the scope without a commit, round 1 by calling discard(). Both
  // must end with the same names and modes in the folder.
  for (int check = 0; check < 2; ++check) {
    {
      // The inner scope makes the destructor run before the names are compared, so a temporary
      // file that outlives the object would be seen.
      COrvSafeFile file;
      std::string error;
      ASSERT_TRUE(file.open(path(c.name), &error)) << error;
      EXPECT_TRUE(file.replaces());
      std::fputs("half a document", file.file());
      // Moves the text out of the stdio buffer. Without this, bytes wrongly headed for the
      // destination could still sit in memory and the checks below would miss them.
      std::fflush(file.file());
      // Before the commit (check 0) and after giving up (check 1) the
      // destination is what it was.
      if (check == 1) file.discard();
      if (targetExists) {
        EXPECT_EQ(fileBytes(path(c.target)), c.targetIfGivenUp);
      } else {
        EXPECT_EQ(modeOf(path(c.target)), 0u);
      }
    }
    EXPECT_EQ(names(), before);
    EXPECT_EQ(modeOf(path(c.name)), linkMode);
  }

  COrvSafeFile file;
  std::string error;
  ASSERT_TRUE(file.open(path(c.name), &error)) << error;
  std::fputs("whole document", file.file());
  ASSERT_TRUE(file.commit(&error)) << error;
  EXPECT_EQ(fileBytes(path(c.target)), "whole document");
  // The resolved path at the end of the links, compared as text. For LinkToLinkToFile it is the
  // folder followed by /sub/real.orv.
  EXPECT_EQ(file.target(), path(c.target));
  // A new file had no mode before, so there is nothing to compare. For a link this proves that it
  // is still a link, for a plain file that type and permissions are unchanged.
  if (linkMode != 0) {
    EXPECT_EQ(modeOf(path(c.name)), linkMode) << "the name keeps its kind";
  }
  EXPECT_EQ(names(), c.namesAfter);
}

// The labels become part of the test names, so they must be unique and consist of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, SafeSaveDestination, ::testing::ValuesIn(kDestinations),
                         [](const ::testing::TestParamInfo<DestinationCase>& info) { return info.param.label; });

TEST_F(SafeSave, AReplacedFileKeepsItsPermissions) {
  writeFile(path("out.orv"), "old");
  ASSERT_EQ(::chmod(path("out.orv").c_str(), 0640), 0);
  COrvSafeFile file;
  std::string error;
  ASSERT_TRUE(file.open(path("out.orv"), &error)) << error;
  ASSERT_TRUE(file.commit(&error)) << error;
  // The mask removes the file type bits: 0100640 & 07777 leaves 0640.
  EXPECT_EQ(modeOf(path("out.orv")) & 07777, 0640u);
}

TEST_F(SafeSave, DevicesAreWrittenInPlaceAndNeverReplaced) {
  struct {
    // Each path starts with "/dev/", whose five characters are skipped to name the link: /dev/null
    // gives link-null.
    const char* device;
    bool commits;
    const char* error;
  } cases[] = {{"/dev/null", true, ""}, {"/dev/full", false, "No space left on device"}};
  for (const auto& c : cases) {
    const mode_t before = modeOf(c.device);
    ASSERT_TRUE(S_ISCHR(before)) << c.device;
    // Through a link as well: the link is followed to the device.
    std::string link = path(std::string("link-") + (c.device + 5));
    ASSERT_EQ(::symlink(c.device, link.c_str()), 0);
    for (const std::string& name : {std::string(c.device), link}) {
      COrvSafeFile file;
      std::string error;
      ASSERT_TRUE(file.open(name, &error)) << name << ": " << error;
      EXPECT_FALSE(file.replaces()) << name;
      // More than a common stdio buffer holds, so part of it reaches the device before the commit.
      // On /dev/full, where writes fail for lack of space, commit() must report the failure even
      // if it came earlier.
      std::vector<char> bytes(70000, 'x');
      std::fwrite(bytes.data(), 1, bytes.size(), file.file());
      EXPECT_EQ(file.commit(&error), c.commits) << name;
      if (!c.commits) {
        EXPECT_EQ(error, c.error) << name;
      }
      // A replaced device would now be a plain file, so an equal mode shows that the node is still
      // there.
      EXPECT_EQ(modeOf(c.device), before) << name;
    }
    EXPECT_TRUE(S_ISLNK(modeOf(link)));
  }
  EXPECT_EQ(names(), "link-full link-null");
}

TEST_F(SafeSave, APipeIsWrittenInPlace) {
  std::string fifo = path("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  // Opening a pipe waits for the other end, so the reader needs its own thread. It stops at the
  // end of input, which comes once the writing side is closed.
  std::thread reader([&] { received = fileBytes(fifo); });
  {
    COrvSafeFile file;
    std::string error;
    ASSERT_TRUE(file.open(fifo, &error)) << error;
    std::fputs("through the pipe", file.file());
    EXPECT_TRUE(file.commit(&error)) << error;
  }
  // `received` is shared without a lock and may be looked at only after the join.
  reader.join();
  EXPECT_EQ(received, "through the pipe");
  EXPECT_TRUE(S_ISFIFO(modeOf(fifo)));
  EXPECT_EQ(names(), "pipe");
}

// Each refusal comes from open() itself, with the system's text for the error, and the final list
// of names shows that no attempt left a file behind.
TEST_F(SafeSave, DestinationsThatCannotBeWrittenSayWhy) {
  ASSERT_EQ(::mkdir(path("folder").c_str(), 0755), 0);
  writeFile(path("plain"), "x");
  // The link points to itself, so following it cannot reach a file.
  ASSERT_EQ(::symlink("loop", path("loop").c_str()), 0);
  struct {
    std::string name;
    const char* error;
  } cases[] = {{path("folder"), "Is a directory"},
               {path("missing/out.orv"), "No such file or directory"},
               {path("plain/out.orv"), "Not a directory"},
               {path("loop"), "Too many levels of symbolic links"},
               {"", "No such file or directory"}};
  for (const auto& c : cases) {
    COrvSafeFile file;
    std::string error;
    EXPECT_FALSE(file.open(c.name, &error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
  }
  EXPECT_EQ(names(), "folder loop plain");
}

TEST_F(SafeSave, AReadOnlyFolderRefusesTheSaveAndKeepsTheFile) {
  // For the super-user the save would succeed in a read-only folder, and the expectations below
  // would not hold.
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
  writeFile(path("out.orv"), "old");
  // Only the folder is closed to writing. out.orv keeps its own permissions, yet the save is
  // already refused at open(). TearDown gives the folder its mode back.
  ASSERT_EQ(::chmod(mFolder.c_str(), 0555), 0);
  COrvSafeFile file;
  std::string error;
  EXPECT_FALSE(file.open(path("out.orv"), &error));
  EXPECT_EQ(error, "Permission denied");
  EXPECT_EQ(fileBytes(path("out.orv")), "old");
}

// The file-size limit cuts the save short in a child process; the destination
// keeps its bytes and no temporary file stays behind.
TEST_F(SafeSave, TheFileSizeLimitFailsTheSaveAndKeepsTheFile) {
  writeFile(path("out.orv"), "old");
  // The limit is set in the child only, so the test process and later tests keep theirs. The child
  // leaves through _exit, which runs no destructors or gtest teardown; otherwise it would go on as
  // a second test run and remove the folder.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process. The limit is 64 KiB.
    struct rlimit limit = {65536, 65536};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::unique_ptr<COrvDiskStream> stream(COrvDiskStream::create(path("out.orv"), true, nullptr));
    if (!stream) _exit(3);
    std::vector<char> bytes(4096, 'x');
    // 64 blocks of 4096 bytes are 262144, four times the limit. The results of the writes are not
    // looked at, so close() has to bring the failure to light.
    for (int i = 0; i < 64; ++i) stream->write(bytes.data(), static_cast<int>(bytes.size()));
    bool closed = stream->close();
    bool saysWhy = stream->error() == "write error: File too large";
    // The exit code tells the parent what went wrong: 3 for a failed open, 4 for a close that
    // claimed success, 5 for a wrong error text or status, 0 when all is as expected.
    _exit(closed ? 4 : saysWhy && stream->queryStatus() == 0 ? 0 : 5);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Is false when a signal ended the child, in which case there is no exit code to read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(fileBytes(path("out.orv")), "old");
  // _exit skipped the stream's destructor, so the temporary file must have been removed before
  // that, by the failing stream itself.
  EXPECT_EQ(names(), "out.orv");
}

TEST_F(SafeSave, DiskStreamSavesADocumentOnCloseOrRelease) {
  COrvMgr* document = COrvMgr::createDocument(nullptr, nullptr, ORV_VERSION_CURRENT);
  ASSERT_NE(document, nullptr);
  COrvMemoryStream memory;
  ASSERT_EQ(document->write(&memory), 0);
  ASSERT_FALSE(memory.bytes().empty());

  std::string error;
  std::unique_ptr<COrvDiskStream> closed(COrvDiskStream::create(path("closed.orv"), true, &error));
  ASSERT_NE(closed, nullptr) << error;
  EXPECT_EQ(document->write(closed.get()), 0);
  EXPECT_TRUE(closed->close()) << closed->error();
  EXPECT_EQ(fileBytes(path("closed.orv")), memory.bytes());

  // Held by a plain pointer because release() ends its use. A unique_ptr would delete the stream a
  // second time.
  COrvDiskStream* released = COrvDiskStream::create(path("released.orv"), true, &error);
  ASSERT_NE(released, nullptr) << error;
  EXPECT_EQ(document->write(released), 0);
  released->release();
  EXPECT_EQ(fileBytes(path("released.orv")), memory.bytes());

  // Deleted without close: given up.
  std::unique_ptr<COrvDiskStream> dropped(COrvDiskStream::create(path("dropped.orv"), true, &error));
  ASSERT_NE(dropped, nullptr) << error;
  EXPECT_EQ(document->write(dropped.get()), 0);
  dropped.reset();
  EXPECT_EQ(names(), "closed.orv released.orv");

  // And it reads back what it saved.
  std::unique_ptr<COrvDiskStream> in(COrvDiskStream::create(path("closed.orv"), false, &error));
  ASSERT_NE(in, nullptr) << error;
  COrvMgr* again = COrvMgr::createDocument(nullptr, nullptr, ORV_VERSION_CURRENT);
  EXPECT_EQ(again->read(in.get()), 0);
  EXPECT_TRUE(in->close());
  again->release();
  document->release();
}

// Reads until the stream returns 0 or less. A small chunk forces several calls: with 3, "database"
// is asked for as "dat", "aba" and "se".
std::string readAll(COrvStream& stream, int chunk) {
  std::string out;
  std::vector<char> buffer(static_cast<std::size_t>(chunk));
  for (int n; (n = stream.read(buffer.data(), chunk)) > 0;) out.append(buffer.data(), static_cast<std::size_t>(n));
  return out;
}

using DiskStream = SafeSave;

// The name "../house.db" does not lead out of the folder either: just the last part counts, and it
// is looked for beside main.opt.
TEST_F(DiskStream, SecondaryIsTheFileBesideWhateverFolderOrCaseTheNameHas) {
  writeFile(path("main.opt"), "m");
  writeFile(path("house.db"), "database");
  std::unique_ptr<COrvDiskStream> main(COrvDiskStream::create(path("main.opt"), false, nullptr));
  ASSERT_NE(main, nullptr);
  for (const char* name : {"house.db", "C:\\Scenes\\house.db", "Scenes/HOUSE.DB", "../house.db"}) {
    COrvStream* secondary = main->openSecondary(name, 0);
    ASSERT_NE(secondary, nullptr) << name;
    EXPECT_EQ(readAll(*secondary, 3), "database") << name;
    secondary->release();
  }
  // Missing or no file name: null, and the reason.
  for (const char* name : {"", "dir/", "..", "other.db"}) {
    EXPECT_EQ(main->openSecondary(name, 0), nullptr) << name;
    EXPECT_NE(main->secondaryError(), "") << name;
  }
  EXPECT_EQ(main->secondaryError(), path("other.db") + ": No such file or directory");
  // "main.opt" takes 8 characters and the terminator, so 9 bytes are just enough and 8 are
  // refused.
  char name[9];
  EXPECT_TRUE(main->getName(name, sizeof name));
  EXPECT_STREQ(name, "main.opt");
  EXPECT_FALSE(main->getName(name, 8));

  COrvStream* written = main->openSecondary("new.db", 1);
  ASSERT_NE(written, nullptr);
  written->write("abc", 3);
  written->release();
  EXPECT_EQ(fileBytes(path("new.db")), "abc");
}

TEST_F(DiskStream, PipeGoesBackWithinTheWindowOnly) {
  std::string fifo = path("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // 5000 bytes more than the stream keeps, so the start is out of reach once everything has been
  // read.
  const std::size_t size = COrvDiskStream::kLookBack + 5000;
  std::string bytes(size, '\0');
  // Without i / 251 the pattern would repeat every 256 bytes and a replay shifted by that much
  // would pass. With it, byte 0 is 0 and byte 256 is 1 (1792 + 1, low eight bits).
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
  // Runs beside the reader because opening the pipe waits for the other end, and a pipe buffers
  // only a limited amount before the writer has to wait.
  std::thread writer([&] { writeFile(fifo, bytes); });
  std::unique_ptr<COrvDiskStream> stream(COrvDiskStream::create(fifo, false, nullptr));
  ASSERT_NE(stream, nullptr);

  char first[10];
  ASSERT_EQ(stream->read(first, 10), 10);
  int start = stream->getPosition();
  EXPECT_EQ(start, 10);
  char chunk[3000];
  ASSERT_EQ(stream->read(chunk, 3000), 3000);
  // Goes from 3010 back to 10. A pipe cannot seek, so these 3000 bytes have to come from what the
  // stream kept.
  stream->setPosition(start);
  // Replayed bytes and fresh ones join seamlessly.
  std::string again = readAll(*stream, 4096);
  EXPECT_EQ(again.size(), size - 10);
  // Compared inside EXPECT_TRUE, so a mismatch does not print the whole contents.
  EXPECT_TRUE(again == bytes.substr(10));
  EXPECT_EQ(stream->error(), "");
  // The beginning has left the window.
  stream->setPosition(0);
  EXPECT_NE(stream->error(), "");
  // After the failed move the stream delivers nothing more, rather than bytes from a wrong place.
  EXPECT_EQ(stream->read(first, 10), 0);
  writer.join();
}

TEST_F(DiskStream, OpenFailuresSayWhy) {
  std::string error;
  EXPECT_EQ(COrvDiskStream::create(path("none"), false, &error), nullptr);
  EXPECT_EQ(error, "No such file or directory");
  // The path is the folder itself, and the refusal has to come from create() and not from the
  // first read.
  EXPECT_EQ(COrvDiskStream::create(path(""), false, &error), nullptr);
  EXPECT_EQ(error, "Is a directory");
}

TEST_F(DiskStream, FilesBeyondFourGiBReadAndGoBackNearTheirPosition) {
  // A sparse file: 4 GiB of zeros, then a mark.
  const std::uint64_t fourGiB = 0x100000000ull;
  {
    std::FILE* file = std::fopen(path("big.orv").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // Seeking past the end before writing leaves a hole, which takes no disk space where the file
    // system supports it. The file is 4 GiB + 104 bytes long: 100 zeros and the mark lie beyond
    // the 4 GiB line.
    ASSERT_EQ(fseeko(file, static_cast<off_t>(fourGiB + 100), SEEK_SET), 0);
    std::fputs("MARK", file);
    std::fclose(file);
  }
  std::unique_ptr<COrvDiskStream> stream(COrvDiskStream::create(path("big.orv"), false, nullptr));
  ASSERT_NE(stream, nullptr);
  std::vector<char> buffer(1 << 20);
  std::uint64_t total = 0;
  // 4096 reads of 1 MiB end exactly at 4 GiB, where the low 32 bits of the position turn to 0.
  while (total + buffer.size() <= fourGiB) {
    ASSERT_EQ(stream->read(buffer.data(), static_cast<int>(buffer.size())), static_cast<int>(buffer.size()));
    total += buffer.size();
  }
  // Past 4 GiB the int position carries the low 32 bits.
  EXPECT_EQ(stream->position64(), fourGiB);
  EXPECT_EQ(stream->getPosition(), 0);
  char tail[104];
  ASSERT_EQ(stream->read(tail, sizeof tail), static_cast<int>(sizeof tail));
  EXPECT_EQ(std::string(tail + 100, 4), "MARK");
  EXPECT_EQ(stream->getPosition(), 104);
  // Going back lands in the same 4 GiB stretch, not at the file's start.
  stream->setPosition(100);
  EXPECT_EQ(stream->position64(), fourGiB + 100);
  EXPECT_EQ(readAll(*stream, 16), "MARK");
  // And a position just below the stretch goes to the stretch before.
  stream->setPosition(-10);
  EXPECT_EQ(stream->position64(), fourGiB - 10);
  EXPECT_EQ(stream->error(), "");
}

// Reading and writing share one position, and a write in the middle overwrites without cutting off
// the rest. After "XY" at 2 the position is 4, so the next read gets only "ef".
TEST(MemoryStream, WritesReadsAndGoesBack) {
  COrvMemoryStream stream;
  stream.write("abcdef", 6);
  EXPECT_EQ(stream.getPosition(), 6);
  stream.setPosition(2);
  stream.write("XY", 2);
  EXPECT_EQ(stream.bytes(), "abXYef");
  // Zeroed, so the two bytes read are followed by a terminator and can be compared as a string.
  char buffer[8] = {};
  EXPECT_EQ(stream.read(buffer, 8), 2);
  EXPECT_STREQ(buffer, "ef");
  EXPECT_EQ(stream.read(buffer, 8), 0);
  stream.setPosition(0);
  EXPECT_EQ(stream.read(buffer, 3), 3);
  EXPECT_EQ(std::string(buffer, 3), "abX");
  EXPECT_EQ(stream.queryStatus(), 1);
  EXPECT_EQ(stream.openSecondary("other", 0), nullptr);
  // Just enough for the six letters of "memory" and the terminator; one byte less is refused.
  char name[7];
  EXPECT_TRUE(stream.getName(name, sizeof name));
  EXPECT_STREQ(name, "memory");
  EXPECT_FALSE(stream.getName(name, 6));
}

} // namespace
