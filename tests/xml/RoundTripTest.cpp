// Parse what the writer wrote and write it again: same bytes. And an
// independent check that the output is well-formed XML.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#if !defined(_WIN32)
#include <unistd.h>
#endif

#include "CXMLTreeReader.h"
#include "XmlTestSupport.h"

using namespace TandrelXML;

namespace {

// Turns every CDATA section back into a provider that writes it again.
class CDataKeeper : public IXMLCDataReader {
public:
  // Without this reader a section would become plain text and be written back as such, so the
  // bytes would differ. The element owns the new provider, which is freed with the tree. Returning
  // false would make the whole read fail.
  bool ReadCData(XIXMLElement* element, CXMLReadStream* stream) override {
    std::string content;
    char buffer[100];
    int count;
    while ((count = stream->Read(buffer, sizeof buffer)) > 0) content.append(buffer, static_cast<size_t>(count));
    element->AddData(new XmlTest::CTextProvider(content));
    return true;
  }
};

std::string ReadAndWrite(const std::string& text) {
  // The reader keeps only a pointer to the keeper, so the keeper is declared first and is
  // destroyed last.
  CDataKeeper keeper;
  CXMLTreeReader reader(&keeper);
  XmlTest::CStringReadStream stream(text);
  std::unique_ptr<XCXMLTree> tree(reader.Read(&stream));
  return XmlTest::WriteElement(tree->GetRoot());
}

std::string Fixture(const char* name) {
  // Binary mode keeps line ends untranslated, which a comparison byte by byte needs. A file that
  // cannot be opened gives an empty string, so callers have to check for that.
  std::ifstream in(std::string(ORV_TEST_DATA) + "/xml/" + name, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// Builds a tree with every kind of node.
void BuildEveryKind(XIXMLElement* root) {
  // The order of these first nodes matters: TreeWithEveryKindOfNode compares the start of the
  // output with them.
  root->AddPI("xml", "version=\"1.0\" encoding=\"UTF-8\"");
  root->AddPI("Orv", "library=\"2.01\" file=\"5.0\"");
  root->AddComment(" top ");
  // The parser reports a missing subset as an empty one, so only a present
  // subset reads back as it was.
  root->AddDocType(root->GetKey("Orv.File"), nullptr, "orv.dtd", "<!ENTITY copy \"(c)\">");
  XIXMLElement* file = root->AddElement(root->GetKey("Orv.File"));
  XIXMLElement* preview = file->AddElement(root->GetKey("Preview.Image"));
  preview->AddData(new XmlTest::CTextProvider("00ff00\n10203040\n"));
  XIXMLElement* images = file->AddElement(root->GetKey("Images"));
  XIXMLElement* image = images->AddElement(root->GetKey("Image"));
  image->AddAttribute(root->GetKey("UUID"), "F092CFC9DFD311D88A90000D933587A4");
  // A section without any content must come back as a section too.
  image->AddData(new XmlTest::CTextProvider(""));
  XIXMLElement* light = file->AddElement(root->GetKey("Light"));
  // Holds quotes of both kinds, `&` and `>`, so the value survives only if writer and parser agree
  // on escaping.
  light->AddAttribute(root->GetKey("Name"), "Lamp \"A\" & 'B' > C");
  light->AddAttribute(root->GetKey("Power"), "1.5");
  light->AddAttribute(root->GetKey("On"), "true");
  light->AddElement(root->GetKey("Color"))->AddData("255 128 0");
  light->AddComment("light comment");
  XIXMLElement* note = file->AddElement(root->GetKey("Note"));
  // The text starts with a letter because the parser drops leading whitespace; the trailing blank
  // is kept and must return. The two bytes before it are one UTF-8 character.
  note->AddData("a < b && c > d\t\xC3\xA9 ");
  XIXMLElement* save = file->AddElement(root->GetKey("Save.Url"));
  save->AddData("file:///tmp/My%20Scene.orv");
  XIXMLElement* app = file->AddElement(root->GetKey("Application.Data"));
  app->AddElement(root->GetKey("Empty"));
  root->AddComment("end");
  root->AddPI("last", "");
}

} // namespace

TEST(RoundTrip, FixtureReadsAndWritesToTheSameBytes) {
  std::string fixture = Fixture("all_kinds.xml");
  ASSERT_FALSE(fixture.empty());
  std::string written = ReadAndWrite(fixture);
  EXPECT_EQ(written, fixture);
  // Writing a second time shows that the output is a fixed point and not just equal once.
  EXPECT_EQ(ReadAndWrite(written), fixture);
}

TEST(RoundTrip, TreeWithEveryKindOfNode) {
  XCXMLTree tree;
  BuildEveryKind(tree.GetRoot());
  std::string first = XmlTest::WriteElement(tree.GetRoot());
  // The expected start is spelled out because comparing two outputs with each other would accept
  // any layout, as long as it were repeated.
  const std::string start =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?Orv library=\"2.01\" file=\"5.0\"?>\n<!-- top -->\n";
  EXPECT_EQ(first.compare(0, start.size(), start), 0) << first;
  std::string second = ReadAndWrite(first);
  EXPECT_EQ(second, first);

  // A copy into another tree writes the same bytes as well.
  XCXMLTree copy;
  // CopyTo leaves the source node in place, so its GetNext still leads to the next child of the
  // original.
  for (XIXMLNode* n = tree.GetRoot()->GetFirstChild(); n; n = n->GetNext()) n->CopyTo(copy.GetRoot());
  EXPECT_EQ(XmlTest::WriteElement(copy.GetRoot()), first);
}

// xmllint through a POSIX shell; the Windows build has neither.
#if !defined(_WIN32)
TEST(RoundTrip, WrittenDocumentsAreWellFormedForXmllint) {
  if (std::system("command -v xmllint >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
  XCXMLTree tree;
  BuildEveryKind(tree.GetRoot());
  std::vector<std::string> documents = {XmlTest::WriteElement(tree.GetRoot()), Fixture("all_kinds.xml")};
  for (const std::string& document : documents) {
    // mkstemp replaces the X characters in place, so the path has to be a writable array and not a
    // pointer to a literal.
    char path[] = "/tmp/orv_xml_lintXXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, document.data(), document.size()), static_cast<ssize_t>(document.size()));
    close(fd);
    // --noout suppresses the echo of the document, and 2>&1 brings messages into the pipe. A
    // well-formed document therefore gives no output at all.
    std::string command = std::string("xmllint --noout --nonet ") + path + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    // The output is read to its end first; pclose then waits for the command and returns its
    // status.
    int status = pclose(pipe);
    unlink(path);
    EXPECT_EQ(status, 0) << output << "\n" << document;
    // Checked apart from the status, since a warning can be printed while the exit status is still
    // 0.
    EXPECT_EQ(output, "");
  }
}
#endif
