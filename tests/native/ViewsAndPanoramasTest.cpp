// Parallel views, panoramas and the insertion object read from crafted
// documents and elements: what a view without view information keeps, links
// and current nodes that point past the nodes, and the axis positions of the
// insertion object in both client revisions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "COrvR.h"
#include "MemoryStream.h"
#include "RecordingFeedback.h"
#include "XCXMLTree.h"

using namespace TdOrv;
using OrvTest::MemoryStream;
using OrvTest::RecordingFeedback;
using TandrelXML::XIXMLElement;

namespace {

// The library string ends up in the Orv instruction, which the insertion object cases vary to
// choose the file's axis convention. The body goes in as it stands, unescaped, so a caller has to
// pass well-formed elements.
std::string document(const std::string& library, const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?Orv library=\"" + library +
         "\" file=\"5.0\"?>\n<?Application name=\"Velmorine\" version=\"1\"?>\n<Orv.File>" + body + "</Orv.File>\n";
}

// Hands back the result of the read: the tests here expect 0 when the document was taken in and 1
// when a required item or a label stopped it.
int load(COrvMgr* doc, const std::string& text) {
  MemoryStream stream(text);
  return doc->read(&stream);
}

// Leaves out the two count remarks, so that a test can compare the rest as one exact list, order
// included. Tests that call texts() directly see those remarks too.
std::vector<std::string> messages(const RecordingFeedback& feedback) {
  std::vector<std::string> kept;
  for (const std::string& text : feedback.texts())
    if (text != "Numbers of points seems wrong" && text != "Numbers of polygons seems wrong") kept.push_back(text);
  return kept;
}

// Owns one manager together with the feedback it reports to. Members are constructed in the order
// they are declared, so feedback has to stay above doc: its address is passed to orv_new_mgr in
// the initializer. A copy would release the same manager twice.
struct Document {
  explicit Document(int revision = ORV_VERSION_CURRENT) : doc(orv_new_mgr(revision, &feedback, nullptr)) {}
  ~Document() { doc->release(); }
  RecordingFeedback feedback;
  COrvMgr* doc;
};

// The items of a parallel view from the name to the target, without "View.Info". The
// required-items test cuts pieces out of this text by exact match, so a change here has to be made
// in its list as well.
const char* const kParallelHead =
    "<Name en=\"Plan 1\"/><View.Flags>5</View.Flags><North.Angle>12.5</North.Angle><Size>300</Size>"
    "<Position X=\"1\" Y=\"2\" Z=\"3\"/><Target X=\"4\" Y=\"5\" Z=\"6\"/>";

} // namespace

// Without "View.Info" the read stops after the target: options and shading stay.
TEST(ParallelViewRead, WithoutViewInfoKeepsOptionsAndShading) {
  Document d;
  IOrvParallelView* view = d.doc->getParallelViews()->newOrvObject(-1);
  // These three values are set before the read, so that a value left alone can be told from one
  // the read has overwritten or reset.
  view->getRenderingOpt()->getRenderingOpt()->setWidth(777);
  view->setSpecialShading(true);
  view->getViewInfo()->setHeliodonName("Kept");
  TandrelXML::XCXMLTree tree;
  TandrelXML::XIXMLElement* root = tree.GetRoot();
  XIXMLElement* element = nullptr;
  {
    // The element is built by hand, without a "Parallel.Views" list around it, because the test
    // calls initWithXML on the view itself and not through a document read.
    XIXMLElement* fileNode = root->AddElement(root->GetKey("Orv.File"));
    element = fileNode->AddElement(fileNode->GetKey("Parallel.View"));
    element->AddAttribute(element->GetKey("PV.Type"), "Axono");
    // A null value gives a child without text, for items that carry attributes alone. The child is
    // returned so that the caller can add those attributes.
    auto add = [&](const char* name, const char* value) {
      XIXMLElement* child = element->AddElement(element->GetKey(name));
      if (value) child->AddData(value);
      return child;
    };
    add("Name", nullptr)->AddAttribute(element->GetKey("en"), "Plan 1");
    add("View.Flags", "5");
    add("North.Angle", "12.5");
    add("Size", "300");
    XIXMLElement* position = add("Position", nullptr);
    for (const char* axis : {"X", "Y", "Z"}) position->AddAttribute(element->GetKey(axis), "1");
    XIXMLElement* target = add("Target", nullptr);
    for (const char* axis : {"X", "Y", "Z"}) target->AddAttribute(element->GetKey(axis), "2");
  }
  ASSERT_TRUE(view->initWithXML(element)) << ::testing::PrintToString(d.feedback.texts());
  EXPECT_STREQ(view->getName(), "Plan 1");
  // The label "Axono" is read as 2; in the list test below "Front" is read as 0.
  EXPECT_EQ(view->getPVType(), 2);
  EXPECT_EQ(view->getViewFlags(), 5);
  EXPECT_EQ(view->getNorthAngle(), 12.5);
  EXPECT_EQ(view->getSize(), 300.0);
  EXPECT_EQ(view->getTarget()->z, 2.0);
  // The read has returned true and taken the target, yet the width, the shading and the heliodon
  // name are still those set above.
  EXPECT_EQ(view->getRenderingOpt()->getRenderingOpt()->getWidth(), 777);
  EXPECT_TRUE(view->getSpecialShading());
  EXPECT_STREQ(view->getViewInfo()->getHeliodonName(), "Kept");
}

TEST(ParallelViewRead, RequiredItemsUpToTheTarget) {
  for (const char* dropped : {"<Name en=\"Plan 1\"/>", "<View.Flags>5</View.Flags>", "<North.Angle>12.5</North.Angle>",
                              "<Size>300</Size>", "<Target X=\"4\" Y=\"5\" Z=\"6\"/>"}) {
    std::string head = kParallelHead;
    // The dropped text must occur in the head exactly as written: if find returned npos, erase
    // would throw std::out_of_range.
    head.erase(head.find(dropped), std::string(dropped).size());
    Document d;
    EXPECT_EQ(load(d.doc, document("2.01", "<Parallel.Views><Parallel.View PV.Type=\"Plan\">" + head +
                                               "</Parallel.View></Parallel.Views>")),
              1)
        << dropped;
    // The message is the same whichever item is missing, so the dropped text is printed to tell
    // the passes apart. A new Document in each pass keeps the messages of earlier passes out of
    // the list.
    EXPECT_EQ(messages(d.feedback), std::vector<std::string>{"exception (pointer is NULL)"}) << dropped;
  }
  Document d;
  // Here the items are complete and the label is the one thing wrong, which gives a message naming
  // the label and the range of accepted ones.
  EXPECT_EQ(load(d.doc, document("2.01", std::string("<Parallel.Views><Parallel.View PV.Type=\"Side\">") + kParallelHead +
                                             "</Parallel.View></Parallel.Views>")),
            1);
  EXPECT_EQ(messages(d.feedback), std::vector<std::string>{"Invalid label (Side) [Front..Axono]"});
}

// A list of parallel views clears and refills its collection; views read
// without view information are the file's, in file order.
TEST(ParallelViewRead, ListsClearAndRefill) {
  Document d;
  // Three views beforehand against two in the file make the outcomes distinct: 2 means cleared and
  // refilled, 3 would mean untouched and 5 appended.
  for (int i = 0; i < 3; ++i) d.doc->getParallelViews()->newOrvObject(-1);
  const std::string view = std::string("<Parallel.View PV.Type=\"Front\">") + kParallelHead + "</Parallel.View>";
  // The unknown "Other" element between the views is passed over: it neither fails the read nor
  // counts as a view.
  ASSERT_EQ(load(d.doc, document("2.01", "<Parallel.Views>" + view + "<Other/>" + view + "</Parallel.Views>")), 0);
  ASSERT_EQ(d.doc->getParallelViews()->getNbObjects(), 2);
  EXPECT_EQ(d.doc->getParallelViews()->getOrvObject(1)->getPVType(), 0);
  EXPECT_EQ(d.doc->getParallelViews()->getOrvObject(1)->getPosition()->y, 2.0);
}

// A link needs both ends among the nodes, the current node lies within them.
TEST(PanoramaRead, LinksAndCurrentNodeStayWithinTheNodes) {
  // Both ends get five hot spots, the number a link end needs; with four, the link read in
  // PanoLinkXML fails. The link must be complete here, so that its node indexes are what gets it
  // dropped.
  std::string hotspots = "<Hotspots>";
  for (int i = 0; i < 5; ++i) hotspots += "<Hotspot X=\"0.5\" Y=\"-2\"/>";
  hotspots += "</Hotspots>";
  const std::string end = "<Index>0</Index><Direction X=\"0\" Y=\"0\" Z=\"1\"/><Zoom>0.5</Zoom><Vertical.Pan>0</Vertical.Pan>";
  const std::string link = "<Pano.Link><Pano1>" + end + hotspots + "</Pano1><Pano2>" + end + hotspots + "</Pano2></Pano.Link>";
  Document d;
  // With no nodes at all, index 0 is already past the end for both link ends, and so is current
  // node 3. The read still returns 0: these two errors are corrected and reported, where a missing
  // item would fail the document.
  ASSERT_EQ(load(d.doc, document("2.01", "<Panoramas><Panorama><Name en=\"Hall\"/><Panorama.Nodes/><Pano.Links>" + link +
                                             "</Pano.Links><Current>3</Current></Panorama></Panoramas>")),
            0)
      << ::testing::PrintToString(d.feedback.texts());
  IOrvPanorama* panorama = d.doc->getPanoramas()->getOrvObject(0);
  EXPECT_STREQ(panorama->getName(), "Hall");
  EXPECT_EQ(panorama->getPanoLinks()->getNbObjects(), 0);
  EXPECT_EQ(panorama->getCurrentNode(), 0);
  // The exact order matters: the link is dropped before the current node is refused.
  EXPECT_EQ(messages(d.feedback), (std::vector<std::string>{"IOrvPanorama::initWithXML - link to a missing node dropped",
                                                            "IOrvPanorama::setCurrentNode - index invalid"}));
}

// Each body leaves out one of three items. The element itself is what is required, not its
// content: the test above reads an empty "Panorama.Nodes" without failing.
TEST(PanoramaRead, RequiredItems) {
  struct Case {
    const char* name;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"nodes", "<Pano.Links/><Current>0</Current>"},
      {"links", "<Panorama.Nodes/><Current>0</Current>"},
      {"current", "<Panorama.Nodes/><Pano.Links/>"},
  };
  for (const Case& c : cases) {
    Document d;
    EXPECT_EQ(load(d.doc, document("2.01", "<Panoramas><Panorama>" + c.body + "</Panorama></Panoramas>")), 1) << c.name;
    EXPECT_EQ(messages(d.feedback), std::vector<std::string>{"exception (pointer is NULL)"}) << c.name;
  }
}

TEST(PanoLinkXML, RoundTripThroughTheLinkOperations) {
  Document d;
  // A new document already holds a panorama at index 0, so none has to be created for the links.
  IOrvPanorama* panorama = d.doc->getPanoramas()->getOrvObject(0);
  COrvPanoLink* link = panorama->getPanoLinks()->newOrvObject(-1);
  // The values are spread over both ends, with hot spot 0 on the first and hot spot 4, the last,
  // on the second, so exchanged ends or a lost item would show. The fractions are exact in binary,
  // which lets the comparisons below use plain equality.
  link->setIndex1(1);
  link->setIndex2(2);
  link->setDirection1({0, 1, 0});
  link->setZoom2(0.25);
  link->setVerticalPan1(-0.5);
  link->setHotspot1(0, {3, -3});
  link->setHotspot2(4, {0.5, 0.75});
  TandrelXML::XCXMLTree tree;
  XIXMLElement* element = link->putInXML(tree.GetRoot());
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->CountElements(), 2);
  // Reading into a second link makes sure the values checked come from the element and not from
  // the link that wrote it.
  COrvPanoLink* read = panorama->getPanoLinks()->newOrvObject(-1);
  ASSERT_TRUE(read->initWithXML(element));
  COrvVector v;
  COrvVector2D h;
  EXPECT_EQ(read->getIndex1(), 1);
  EXPECT_EQ(read->getIndex2(), 2);
  EXPECT_EQ(read->getDirection1(&v)->y, 1.0);
  EXPECT_EQ(read->getZoom2(), 0.25);
  EXPECT_EQ(read->getVerticalPan1(), -0.5);
  EXPECT_EQ(read->getHotspot1(&h, 0)->x, 3.0);
  EXPECT_EQ(read->getHotspot2(&h, 4)->y, 0.75);
  // Four hot spots are not enough.
  XIXMLElement* hotspots = element->GetElement(1)->FindElement(element->GetKey("Hotspots"));
  hotspots->GetFirstElement()->AsNode()->Delete();
  // The full list of texts is compared next, so earlier messages have to go first. Called directly
  // on the link, the failure carries the method's name in front; through a document read the tests
  // above see the bare exception text.
  d.feedback.clear();
  EXPECT_FALSE(read->initWithXML(element));
  EXPECT_EQ(d.feedback.texts(), std::vector<std::string>{"Exception in COrvPanoLink::initWithXML : exception (pointer is NULL)"});
}

// Items 2 and 3 of the axis and reference positions change places when the
// file's axis convention differs from the client's.
TEST(InsertionObjectRead, AxisPositionsInBothRevisions) {
  // The X values give away both list and place: 0 to 3 for the axes, 10 to 15 for the tool, 20 to
  // 23 for the reference positions. The lists hold four, six and four items.
  std::string body = "<InsertionObject SizeAxis=\"YAxis\"><AxesPositions>";
  for (int i = 0; i < 4; ++i) body += "<Vector2D X=\"" + std::to_string(i) + "\" Y=\"0\"/>";
  body += "</AxesPositions><PerpectiveToolPositions>";
  for (int i = 0; i < 6; ++i) body += "<Vector2D X=\"" + std::to_string(10 + i) + "\" Y=\"0\"/>";
  body += "</PerpectiveToolPositions><ReperePositions>";
  for (int i = 0; i < 4; ++i) body += "<Vector3D X=\"" + std::to_string(20 + i) + "\" Y=\"1\" Z=\"2\"/>";
  body += "</ReperePositions><ModelVisibility/></InsertionObject>";
  struct Case {
    int revision;
    const char* library;
    bool exchanged;
  };
  // An exchange is expected when just one side uses the older order: client 7 with library 2.01,
  // or client 20 with 1.0. When both are old or both new, the items stay put. Exchanged, axis
  // position 2 gives 3.0, the X of the file's item 3.
  for (const Case& c : {Case{20, "2.01", false}, Case{7, "2.01", true}, Case{20, "1.0", true}, Case{7, "1.0", false}}) {
    Document d(c.revision);
    ASSERT_EQ(load(d.doc, document(c.library, body)), 0) << c.revision << " " << c.library;
    IOrvInsertionObject* object = d.doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT)->getInsertionObject();
    EXPECT_TRUE(object->getUsed());
    EXPECT_EQ(object->getSizeAxis(), 1);
    // An empty "ModelVisibility" is enough for true; the body has no such item for the axes, so
    // theirs is false.
    EXPECT_TRUE(object->getModelVisibility());
    EXPECT_FALSE(object->getAxesVisibility());
    EXPECT_EQ(object->getAxesPosition(2).x, c.exchanged ? 3.0 : 2.0) << c.revision << " " << c.library;
    EXPECT_EQ(object->getAxesPosition(3).x, c.exchanged ? 2.0 : 3.0) << c.revision << " " << c.library;
    EXPECT_EQ(object->getReperePosition(2).x, c.exchanged ? 23.0 : 22.0) << c.revision << " " << c.library;
    EXPECT_EQ(object->getPerpectiveToolPosition(5).x, 15.0);
  }
}

TEST(InsertionObjectRead, ListsNeedAllTheirItems) {
  Document d;
  const std::string body =
      "<InsertionObject SizeAxis=\"XAxis\"><AxesPositions><Vector2D X=\"1\" Y=\"1\"/></AxesPositions>"
      "<PerpectiveToolPositions/><ReperePositions/></InsertionObject>";
  // One axis position is given where four are needed, and the other two lists are empty. The read
  // fails with the plain text rather than the null pointer one, and the object stays unused.
  EXPECT_EQ(load(d.doc, document("2.01", body)), 1);
  EXPECT_EQ(messages(d.feedback), std::vector<std::string>{"Unknown reading error"});
  EXPECT_FALSE(d.doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT)->getInsertionObject()->getUsed());
}

// Not defined: an empty element, and reading one changes nothing.
TEST(InsertionObjectXML, UnusedWritesAnEmptyElement) {
  Document d;
  IOrvInsertionObject* object = d.doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT)->getInsertionObject();
  TandrelXML::XCXMLTree tree;
  XIXMLElement* element = object->putInXML(tree.GetRoot());
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->GetFirstChild(), nullptr);
  EXPECT_EQ(element->GetFirstAttribute(), nullptr);
  object->setUsed(true);
  object->setAxesPosition(1, {5, 6});
  // Writing again to the same parent replaces the empty element, so the root still has one child
  // afterwards.
  XIXMLElement* replaced = object->putInXML(tree.GetRoot());
  EXPECT_EQ(tree.GetRoot()->CountElements(), 1) << "replaced, not added";
  ASSERT_EQ(replaced->CountElements(), 3) << "the three lists; the visibilities are false";
  COrvCamera* camera = d.doc->getCameras()->newOrvObject(-1);
  // This read is given the parent of the element, not the element itself. It goes into a camera's
  // insertion object, a different one from the writer, so the values must have come through the
  // tree.
  ASSERT_TRUE(camera->getInsertionObject()->initWithXML(tree.GetRoot()));
  EXPECT_TRUE(camera->getInsertionObject()->getUsed());
  EXPECT_EQ(camera->getInsertionObject()->getAxesPosition(1).y, 6.0);
}

// A client of either axis order writes the positions in the file's order and
// reads its own document back unchanged.
TEST(InsertionObjectXML, BothRevisionsWriteTheFileOrderAndReadTheirOwnBack) {
  for (int revision : {7, static_cast<int>(ORV_VERSION_CURRENT)}) {
    Document d(revision);
    IOrvInsertionObject* object = d.doc->getCameras()->newOrvObject(-1)->getInsertionObject();
    object->setUsed(true);
    for (unsigned i = 0; i < 4; ++i) {
      object->setAxesPosition(i, {i + 0.5, 0});
      object->setReperePosition(i, {i + 20.5, 0, 0});
    }
    MemoryStream out;
    ASSERT_EQ(d.doc->write(&out), 0);
    const std::string text = out.bytes();
    // The searches below start at these offsets, so that a match is looked for from the right list
    // onwards.
    const std::size_t axes = text.find("<AxesPositions>");
    const std::size_t repere = text.find("<ReperePositions>");
    ASSERT_NE(axes, std::string::npos);
    ASSERT_NE(repere, std::string::npos);
    // Revision 7 must write 3.5 ahead of 2.5, the current revision 2.5 ahead of 3.5. The opening
    // quote in the search text keeps 2.500000 from matching inside 22.500000.
    const bool exchanged = revision < 8;
    EXPECT_EQ(text.find("X=\"2.500000\"", axes) < text.find("X=\"3.500000\"", axes), !exchanged) << revision;
    EXPECT_EQ(text.find("X=\"22.500000\"", repere) < text.find("X=\"23.500000\"", repere), !exchanged) << revision;

    // The second document has the writer's revision, so whatever exchange the write made is undone
    // by the read, and item i comes back as i + 0.5 in both passes.
    Document again(revision);
    MemoryStream in(text);
    ASSERT_EQ(again.doc->read(&in), 0) << revision;
    IOrvInsertionObject* read = again.doc->getCameras()->getOrvObject(0)->getInsertionObject();
    for (unsigned i = 0; i < 4; ++i) {
      EXPECT_EQ(read->getAxesPosition(i).x, i + 0.5) << revision << " axes " << i;
      EXPECT_EQ(read->getReperePosition(i).x, i + 20.5) << revision << " repere " << i;
    }
  }
}

// Older documents kept the image view options in "Image" under "Orv.File":
// they are read from there (the cameras of a "Perspective.Views" beside it
// are not), and the next save writes them in "Perspective.Views" instead.
TEST(ImageOptionsRead, OlderImageElement) {
  const std::string rendering =
      "<Rendering Antialias=\"Special\" Output.Type=\"Tiff\"><Nb.Reflections>3</Nb.Reflections>"
      "<Nb.Refractions>4</Nb.Refractions><Height>600</Height><Width>800</Width><Render.First>0</Render.First>"
      "<Render.Last>0</Render.Last></Rendering>";
  const std::string body = "<Image><Options>" + rendering +
                           "</Options></Image><Perspective.Views><Perspective.View/></Perspective.Views>";
  Document d;
  ASSERT_EQ(load(d.doc, document("2.01", body)), 0) << ::testing::PrintToString(d.feedback.texts());
  COrvRenderingOpt* options = d.doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT)->getImageRenderingOpt()->getRenderingOpt();
  EXPECT_EQ(options->getWidth(), 800);
  EXPECT_EQ(options->getHeight(), 600);
  // The labels "Special" and "Tiff" from the older element arrive as 3 and 13.
  EXPECT_EQ(options->getAntialias(), 3);
  EXPECT_EQ(options->getOutputType(), 13);
  EXPECT_EQ(d.doc->getCameras()->getNbObjects(), 0);
  MemoryStream out;
  ASSERT_EQ(d.doc->write(&out), 0);
  const std::string text = out.bytes();
  EXPECT_EQ(text.find("<Image>"), std::string::npos);
  // The searches for the options begin at this offset, so a match ahead of "Perspective.Views"
  // would not count.
  const std::size_t views = text.find("<Perspective.Views>");
  ASSERT_NE(views, std::string::npos);
  EXPECT_NE(text.find("Antialias=\"Special\"", views), std::string::npos);
  EXPECT_NE(text.find("<Width>800</Width>", views), std::string::npos);
}
