// InputOutput and GSUtils over real files: locations, files with their type and
// creator kept beside them, copying, deleting, folders and scratch files.
#include <gtest/gtest.h>

#include "IOFile.h"
#include "IOFileFactory.h"
#include "IOFileSystem.h"
#include "IOFolder.h"
#include "IOLocation.h"
#include "IOUtilScratchFile.h"
#include "TempFolder.h"

namespace {

TEST(InputOutput, LocationOperations) {
  struct Case {
    const char* path;
    const char* operation;
    const char* argument;
    GSErrCode result;
    // For "name" this is the name read, for the other operations the whole path afterwards. A
    // refused operation leaves the path as it was: appending "c/d" to "/a/b" gives NoName and
    // still "/a/b".
    const char* after;
  } cases[] = {
#ifdef _WIN32
      // Windows: a drive or a server share is the root, "/" is taken for "\\".
      {"C:\\a\\b\\\\c.orv", "name", "", NoError, "c.orv"},
      {"C:/a/b/c.orv", "replace", "c.DB", NoError, "C:\\a\\b\\c.DB"},
      {"C:\\a\\b\\", "append", "x y", NoError, "C:\\a\\b\\x y"},
      {"C:\\", "append", "x", NoError, "C:\\x"},
      {"C:\\a\\b", "append", "c\\d", IO::NoName, "C:\\a\\b"},
      {"C:\\a\\b", "append", "c/d", IO::NoName, "C:\\a\\b"},
      {"C:\\a", "delete", "", NoError, "C:\\"},
      {"C:\\", "delete", "", IO::NoName, "C:\\"},
      {"C:\\", "name", "", IO::NoName, ""},
      {"\\\\server\\share\\a.orv", "name", "", NoError, "a.orv"},
      {"\\\\server\\share\\a.orv", "delete", "", NoError, "\\\\server\\share"},
      {"\\\\server\\share", "delete", "", IO::NoName, "\\\\server\\share"},
      {"\\\\server", "name", "", IO::IllegalLocation, ""},
      {"/a/b", "name", "", IO::IllegalLocation, ""},
      {"C:a", "name", "", IO::IllegalLocation, ""},
#else
      {"/a/b//c.orv", "name", "", NoError, "c.orv"},
      {"/a/b/c.orv", "replace", "c.DB", NoError, "/a/b/c.DB"},
      {"/a/b/", "append", "x y", NoError, "/a/b/x y"},
      {"/", "append", "x", NoError, "/x"},
      {"/a/b", "append", "c/d", IO::NoName, "/a/b"},
      {"/a", "delete", "", NoError, "/"},
      {"/", "delete", "", IO::NoName, "/"},
#endif
      {"relative/x", "name", "", IO::IllegalLocation, ""},
      {"", "append", "x", IO::IllegalLocation, ""},
  };
  // Each case starts from a new location, so no case depends on the one before.
  for (const Case& c : cases) {
    IO::Location location(c.path);
    std::string op = c.operation;
    GS::String text;
    GSErrCode result;
    if (op == "name") {
      result = location.GetLastLocalName(&text);
    } else {
      if (op == "replace") result = location.SetLastLocalName(GS::String(c.argument));
      else if (op == "append") result = location.AppendToLocal(GS::String(c.argument));
      else result = location.DeleteLastLocalName();
      // The path is taken after a failure too, which is how the table shows that a refused change
      // altered nothing.
      location.ToPath(&text);
    }
    EXPECT_EQ(result, c.result) << c.path << " " << op;
    EXPECT_EQ(text, c.after) << c.path << " " << op;
  }
  EXPECT_FALSE(IO::Location("a.txt").IsLegal());
#ifdef _WIN32
  // The ANSI calls of Windows take the path in the code page as it is.
  EXPECT_TRUE(IO::Location("C:\\a.txt").IsLegal());
  // The byte above 127 passes unchanged; only the slash is turned.
  EXPECT_EQ(IO::Location("C:/caf\xe9").ToFileSystemPath(), "C:\\caf\xe9");
#else
  EXPECT_TRUE(IO::Location("/a.txt").IsLegal());
  // The single byte e9 becomes the two bytes c3 a9, its UTF-8 form, as the file system's path is
  // UTF-8 here.
  EXPECT_EQ(IO::Location("/caf\xe9").ToFileSystemPath(), "/caf\xc3\xa9");
#endif
}

TEST(InputOutput, PositionsBeyondFourGiB) {
  HostKitTest::TempFolder folder;
  IO::File file(IO::Location(folder.file("big.bin").c_str()), IO::File::Create);
  ASSERT_EQ(file.Open(IO::File::WriteEmptyMode), NoError);
  // The position 4294967301 needs more than 32 bits; cut to 32 it would be 5, and the position and
  // length read below would come out as 6.
  const UInt64 far = (UInt64(1) << 32) + 5;  // a sparse file
  ASSERT_EQ(file.SetPosition(far), NoError);
  ASSERT_EQ(file.WriteBin("x", 1), NoError);
  UInt64 position = 0, length = 0;
  ASSERT_EQ(file.GetPosition(&position), NoError);
  EXPECT_EQ(position, far + 1);
  ASSERT_EQ(file.GetDataLength(&length), NoError);
  EXPECT_EQ(length, far + 1);
  EXPECT_EQ(file.Close(), NoError);
}

TEST(InputOutput, FilesKeepTypeAndCreatorThroughCopyAndDelete) {
  HostKitTest::TempFolder folder;
  IO::Location location(folder.file("a.opt").c_str());
  // Without Create a missing file is not made; the constructor cannot return a code, so the
  // failure is kept as the status.
  IO::File missing(location);
  EXPECT_EQ(missing.GetStatus(), IO::FileNotFound);
  IO::File file(location, IO::File::Create);
  ASSERT_EQ(file.GetStatus(), NoError);
  ASSERT_EQ(file.Open(IO::File::WriteEmptyMode), NoError);
  ASSERT_EQ(file.WriteBin("hello", 5), NoError);
  UInt64 position = 0;
  ASSERT_EQ(file.GetPosition(&position), NoError);
  EXPECT_EQ(position, 5u);
  ASSERT_EQ(file.SetTypeAndCreator(GSTypeCode("TEXT"), GSTypeCode("ORV2")), NoError);
  file.Close();
  // The companion file is named after the file with "._" in front and holds eight bytes, the type
  // and then the creator.
  EXPECT_EQ(folder.read("._a.opt"), "TEXTORV2");

  IO::Location copy(folder.file("b.opt").c_str());
  ASSERT_EQ(IO::fileSystem.Copy(location, copy), NoError);
  // A copy never replaces an existing target, not even one with the same content.
  EXPECT_EQ(IO::fileSystem.Copy(location, copy), IO::TargetExists);
  GSType type = 0, creator = 0;
  // The type and creator are read from the copy, which proves that its companion was copied along
  // with the data.
  ASSERT_EQ(IO::GetFileTypeAndCreator(copy, &type, &creator), NoError);
  EXPECT_EQ(type, GSTypeCode("TEXT"));
  EXPECT_EQ(creator, GSTypeCode("ORV2"));
  EXPECT_EQ(folder.read("b.opt"), "hello");

  ASSERT_EQ(IO::fileSystem.Delete(location), NoError);
  EXPECT_FALSE(folder.exists("a.opt"));
  // Deleting takes the companion too; left behind, it would give its type to a later file of the
  // same name.
  EXPECT_FALSE(folder.exists("._a.opt"));
  EXPECT_EQ(IO::fileSystem.Delete(location), IO::FileNotFound);

  // The export comes back without its real type and is cast to the factory's signature before the
  // call. A library name that is not known gives null, as the last check shows.
  IO::FileFactory* factory = reinterpret_cast<IO::GetFactoryProc>(IO::GetLibraryExport("InputOutput", "GetFactory"))();
  ASSERT_NE(factory, nullptr);
  IO::File* reader = factory->CreateFile(copy, IO::File::Fail);
  ASSERT_EQ(reader->Open(IO::File::ReadMode), NoError);
  char buffer[8] = {};
  USize read = 0;
  // Eight bytes are asked for and five exist: a short read is no error, so the caller must go by
  // the count.
  ASSERT_EQ(reader->ReadBin(buffer, 8, &read), NoError);
  EXPECT_EQ(read, 5u);
  // A file made by the factory goes back to the factory and is not deleted directly.
  factory->DestroyFile(reader);
  EXPECT_EQ(IO::GetLibraryExport("GSRoot", "GetFactory"), nullptr);
}

TEST(InputOutput, FoldersAreCreatedWhenMissing) {
  HostKitTest::TempFolder folder;
  IO::Location location(folder.file("house_Textures").c_str());
  // Without Create the folder is only looked up, so this check must come before the one that makes
  // it.
  EXPECT_EQ(IO::Folder(location).GetStatus(), IO::FileNotFound);
  EXPECT_EQ(IO::Folder(location, IO::Folder::Create).GetStatus(), NoError);
  EXPECT_EQ(IO::Folder(location).GetStatus(), NoError);
  // Only the last folder of a path is created: "no" does not exist, so "such" cannot be made in
  // it.
  EXPECT_EQ(IO::Folder(IO::Location(folder.file("no/such").c_str()), IO::Folder::Create).GetStatus(),
            IO::AccessDenied);
}

TEST(InputOutput, ScratchFilesReplaceTheirTargetOnlyWhenMadePermanent) {
  HostKitTest::TempFolder folder;
  folder.write("out.opt", "old");
  IO::Location target(folder.file("out.opt").c_str());
  {
    // Leaving the block without MakePermanent destroys the scratch file, and the target keeps its
    // old content.
    IOUtil::ScratchFile scratch(target);
    ASSERT_EQ(scratch.Open(), NoError);
    ASSERT_EQ(scratch.Write("new", 3), NoError);
    // What is written goes to a file beside the target, so a reader sees the old content until the
    // end.
    EXPECT_EQ(folder.read("out.opt"), "old");
  }
  EXPECT_EQ(folder.read("out.opt"), "old");  // abandoned: the scratch file is gone
  EXPECT_FALSE(folder.exists(".~out.opt.scratch"));
  {
    IOUtil::ScratchFile scratch(target);
    ASSERT_EQ(scratch.Open(), NoError);
    ASSERT_EQ(scratch.Write("new", 3), NoError);
    // This puts the new content in the target's place, records its type and creator and closes the
    // scratch file, which is why the next write answers NotOpened.
    ASSERT_EQ(scratch.MakePermanent(GSTypeCode("TEXT"), GSTypeCode("ORV2")), NoError);
    EXPECT_EQ(scratch.Write("x", 1), IO::NotOpened);
  }
  EXPECT_EQ(folder.read("out.opt"), "new");
  EXPECT_EQ(folder.read("._out.opt"), "TEXTORV2");
  // The constructor reports nothing; a target in a missing folder fails only when the scratch file
  // is opened.
  IOUtil::ScratchFile nowhere(IO::Location(folder.file("no/such/file").c_str()));
  EXPECT_NE(nowhere.Open(), NoError);
}

} // namespace
