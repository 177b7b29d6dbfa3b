// The every-element fixture with one item of the option, view, panorama and
// object schemas taken out or spoilt: a required item fails the document read
// with the error's text, an optional one leaves the object its own value, and
// a container emptied or left out clears its collection or leaves it.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "CORV.h"
#include "COrvR.h"
#include "MemoryStream.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::MemoryStream;
using OrvTest::RecordingFeedback;

namespace {

std::string fixture() {
  // Binary mode keeps the line breaks as stored, which matters because several edits below search
  // for text ending in a line feed. If the file can't be opened the result is an empty string,
  // which the tests then catch by their check for "<?xml" or for the read's result.
  std::ifstream file(std::string(ORV_TEST_DATA) + "/native/every-element.orv", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Finds each anchor in turn, then `from` after the last one; replaces from
// there to the end of the first `to` after it (cut) or `from` itself by `to`.
std::string edited(const std::vector<std::string>& anchors, const std::string& from, const std::string& to, bool cut) {
  // A failed search is reported by returning a sentence in place of the document, not by throwing.
  // Callers recognise it because it doesn't begin with "<?xml".
  std::string text = fixture();
  std::size_t at = 0;
  for (const std::string& anchor : anchors) {
    // The position stays at the start of the anchor found, not behind it, so giving the same
    // anchor twice would find the same place again rather than the next one.
    at = text.find(anchor, at);
    if (at == std::string::npos) return "anchor not found: " + anchor;
  }
  const std::size_t start = text.find(from, at);
  if (start == std::string::npos) return "item not found: " + from;
  if (!cut) return text.replace(start, from.size(), to);
  // The nearest end text counts, so an element containing another with the same closing tag would
  // be cut short. The end text goes too: with the start at 10 and "/>" found at 30, 30 + 2 - 10 =
  // 22 characters are erased.
  const std::size_t end = text.find(to, start);
  if (end == std::string::npos) return "end not found: " + to;
  return text.erase(start, end + to.size() - start);
}

// Reads a text into a new manager and keeps manager, messages and result together until the end of
// the scope. feedback is declared first because its address is needed to construct doc. result is
// -1 until the constructor's body stores what the read returned.
struct Loaded {
  explicit Loaded(const std::string& text) : doc(orv_new_mgr(ORV_VERSION_CURRENT, &feedback, nullptr)) {
    MemoryStream stream(text);
    result = doc->read(&stream);
  }
  ~Loaded() { doc->release(); }
  RecordingFeedback feedback;
  COrvMgr* doc;
  int result = -1;
};

// In the cases below this text goes with an item that is missing or has lost its content, and the
// next one with content that is present but can't be converted, such as "wide" for a width.
const char* const kNull = "exception (pointer is NULL)";
const char* const kPlain = "Unknown reading error";

// The meaning of `to` depends on cut: with it, `to` is the end of the stretch to remove; without
// it, `to` replaces `from`, and an empty `to` simply deletes it.
struct RequiredCase {
  const char* name;
  std::vector<std::string> anchors;
  std::string from, to;
  bool cut;
  std::string message;
};

const std::string kParallel = "<Parallel.View PV.Type=\"Axono\">";

} // namespace

TEST(ViewsSchemaCases, RequiredItemsFailTheRead) {
  // Item names recur in the fixture, so the anchors lead to the right one: "<Width>" occurs under
  // the preview and again in a texture. The hot spot case searches for "<Hotspot" with its line
  // feed, which can't match "<Hotspots>", and cuts one item of the link's second end.
  const std::vector<RequiredCase> cases = {
      {"rendering first image", {"<Preview>"}, "<Render.First>0</Render.First>", "", false, kNull},
      {"antialias label", {"<Preview>"}, "Antialias=\"No\"", "Antialias=\"Best\"", false,
       "Invalid label (Best) [No..Special]"},
      {"output type label", {"<Preview>"}, "Output.Type=\"CmpTGA\"", "Output.Type=\"PNG\"", false,
       "Invalid label (PNG) [CmpPict..Tiff]"},
      {"rendering width text", {"<Preview>"}, "<Width>320</Width>", "<Width>wide</Width>", false, kPlain},
      {"compression codec", {kParallel, "<Compression>"}, "<Codec>1668704612</Codec>", "", false, kNull},
      {"compression frame rate", {kParallel, "<Compression>"}, "<Frame.Rate>", "</Frame.Rate>", true, kNull},
      {"view foreground", {kParallel}, "<Foregroung>", "</Foregroung>", true, kNull},
      {"view heliodon name", {kParallel}, "<Heliodon.Name en=\"Summer\"/>", "", false, kNull},
      {"view depth of field", {kParallel}, "<Depth.Of.Field", "</Depth.Of.Field>", true, kNull},
      {"renderer options", {kParallel, "<Renderer.Info>"}, "<Options>", "</Options>", true, kNull},
      {"renderer name", {kParallel, "<Renderer.Info>"}, "<Name en=\"Raytracer\"/>", "", false, kNull},
      {"parallel view target", {kParallel}, "<Target", "/>", true, kNull},
      {"parallel view type", {}, "PV.Type=\"Axono\"", "PV.Type=\"Side\"", false, "Invalid label (Side) [Front..Axono]"},
      {"parallel view size", {kParallel}, "<Size>500.000000</Size>", "", false, kNull},
      {"panorama current node", {"<Panorama>"}, "<Current>1</Current>", "", false, kNull},
      {"panorama links", {"<Panorama>"}, "<Pano.Links>", "</Pano.Links>", true, kNull},
      {"node link count", {"<Panorama.Node>"}, "<Nb.Links>1</Nb.Links>", "", false, kNull},
      {"node view information", {"<Panorama.Node>"}, "<View.Info", "</View.Info>", true, kNull},
      {"link fifth hotspot", {"<Pano.Link>", "<Pano2>"}, "<Hotspot\n", "/>", true, kNull},
      {"link end", {"<Pano.Link>"}, "<Pano2>", "</Pano2>", true, kNull},
      {"view object origin angle", {"<View.Object>"}, "<Origin.Angle>-90</Origin.Angle>", "", false, kNull},
      {"view object vertical turn", {"<View.Object>"}, "<Vertical>", "</Vertical>", true, kNull},
      {"view object view information", {"<View.Object>"}, "<View.Info", "</View.Info>", true, kNull},
      {"instance attachment", {"<Object.Instances>"}, "Attach.Id=\"00000000000000000000000000000000\"", "", false,
       kNull},
      {"instance data", {"<Object.Instances>"}, "<Instance.Data", "</Instance.Data>", true, kNull},
      {"instance class", {"<Object.Instances>"}, "<Class en=\"3DPlant\"/>", "", false, kNull},
      {"definition light group", {"<Object.Definition"}, "LightGroupID=\"A0A1A2A3A4A5A6A7A8A9AAABACADAEAF\"", "",
       false, kNull},
      {"definition data", {"<Object.Definition"}, "<Object.Data", "</Object.Data>", true, kNull},
      {"billboard quads", {"<Billboard>"}, "<Quads>", "</Quads>", true, kNull},
      {"billboard property", {"<Billboard>"}, "Property=\"1234ABCD\"", "Property=\"XYZ\"", false, kPlain},
      {"quad value", {"<Billboard>"}, "<Quad>00000007", "<Quad>", false, kNull},
      {"quad triangle", {"<Quad>"}, "<Pt.1", "/>", true, kNull},
      {"texture width", {"<Texture>"}, "<Width>0.000000</Width>", "", false, kNull},
      {"billboard behaviour", {"<Bb.Info>"}, "<Behavior Kind=\"Uniface\"/>", "", false, kNull},
      {"working window", {}, "<Working.Window>", "</Working.Window>", true, kNull},
  };
  for (const RequiredCase& c : cases) {
    const std::string text = edited(c.anchors, c.from, c.to, c.cut);
    // Stops at an edit that found nothing, before its error sentence is read as a document and
    // mistaken for the failure under test. 80 characters are enough to show that sentence without
    // printing the whole fixture.
    ASSERT_EQ(text.compare(0, 5, "<?xml"), 0) << c.name << ": " << text.substr(0, 80);
    Loaded loaded(text);
    EXPECT_EQ(loaded.result, 1) << c.name;
    // The complete list is compared, so a case fails as well if the read reports something besides
    // the one expected error.
    EXPECT_EQ(loaded.feedback.texts(), std::vector<std::string>{c.message}) << c.name;
  }
}

// An optional item of the view information or of the rendering options
// absent: the parallel view read from the edited element keeps its own value.
TEST(ViewsSchemaCases, OptionalItemsKeepTheObjectsValue) {
  // kept is a plain function pointer; the lambdas in the table convert to it because they capture
  // nothing.
  struct Case {
    const char* name;
    std::vector<std::string> anchors;
    std::string from, to;
    bool cut;
    bool (*kept)(IOrvParallelView*);
  };
  // The two group cases cut from the first item of a run to the last, so several neighbouring
  // items vanish at once, and one value stands for the run: the parallel scale or the contrast.
  const std::vector<Case> cases = {
      {"view identifier", {kParallel}, "UUID=\"303132333435363738393A3B3C3D3E3F\"", "", false,
       [](IOrvParallelView* v) { return v->getViewInfo()->getUUID()->data1 == 77u; }},
      {"view interface value", {kParallel}, "<UI.Value>48</UI.Value>", "", false,
       [](IOrvParallelView* v) { return v->getViewInfo()->getUIValue() == 9; }},
      {"clipping box", {kParallel}, "<Clipping.Box>", "</Clipping.Box>", true,
       [](IOrvParallelView* v) { return v->getViewInfo()->getClippingBox()->getMinimum()->x == 7.0; }},
      {"camera light", {kParallel}, "<Camera.Light>", "</Camera.Light>", true,
       [](IOrvParallelView* v) { return v->getViewInfo()->getCameraLight()->getPower() == 0.25; }},
      {"radiosity light", {kParallel}, "<Radiosity.Light>", "</Radiosity.Light>", true,
       [](IOrvParallelView* v) { return v->getViewInfo()->getRadiosityLight()->getPower() == 0.125; }},
      {"scale group", {kParallel, "<Rendering"}, "<Scale.On/>", "<Resolution.Level>1</Resolution.Level>", true,
       [](IOrvParallelView* v) { return v->getRenderingOpt()->getRenderingOpt()->getParallelScale() == 33; }},
      {"tone group", {kParallel, "<Rendering"}, "<Radiosity.Factor>", "<Luminosity>0.000000</Luminosity>", true,
       [](IOrvParallelView* v) { return v->getRenderingOpt()->getRenderingOpt()->getContrast() == 3.0; }},
      {"compression", {kParallel}, "<Compression>", "</Compression>", true,
       [](IOrvParallelView* v) { return v->getRenderingOpt()->getCompressionOpt()->getKeyFrameRate() == 4; }},
  };
  for (const Case& c : cases) {
    // The edited fixture must first read as a whole without failing, which shows that the item is
    // optional for a document too. source then has to stay alive, since the element taken from its
    // tree is read into the other document's view.
    Loaded source(edited(c.anchors, c.from, c.to, c.cut));
    ASSERT_EQ(source.result, 0) << c.name << ::testing::PrintToString(source.feedback.texts());
    // The cast reaches the implementing class, which gives access to the parsed tree behind the
    // COrvMgr interface.
    TandrelXML::XIXMLElement* file = dynamic_cast<CORV*>(source.doc)->fileNode();
    TandrelXML::XIXMLElement* views = file->FindElement(file->GetKey("Parallel.Views"));
    ASSERT_NE(views, nullptr) << c.name;
    TandrelXML::XIXMLElement* element = views->FindElement(views->GetKey("Parallel.View"));
    ASSERT_NE(element, nullptr) << c.name;

    // The empty text is there just to get a manager; the result of that read is not looked at, and
    // its messages are cleared before the read that counts.
    Loaded target("");
    IOrvParallelView* view = target.doc->getParallelViews()->newOrvObject(-1);
    COrvUUID own{};
    // These values have to differ from the fixture's, or a kept value would look like a read one.
    // For the interface value, 9 stays if the item is absent, while the fixture's item would have
    // made it 48.
    own.data1 = 77;
    view->getViewInfo()->setUUID(own);
    view->getViewInfo()->setUIValue(9);
    view->getViewInfo()->getClippingBox()->setMinimum({7, 0, 0});
    view->getViewInfo()->getCameraLight()->setPower(0.25);
    view->getViewInfo()->getRadiosityLight()->setPower(0.125);
    view->getRenderingOpt()->getRenderingOpt()->setParallelScale(33);
    view->getRenderingOpt()->getRenderingOpt()->setContrast(3);
    view->getRenderingOpt()->getCompressionOpt()->setKeyFrameRate(4);
    target.feedback.messages.clear();
    ASSERT_TRUE(view->initWithXML(element)) << c.name << ::testing::PrintToString(target.feedback.texts());
    EXPECT_TRUE(c.kept(view)) << c.name;
    // The name comes from the element, so it proves that the view was really read and that the
    // value above wasn't kept for want of a read. The empty message list after it shows that an
    // absent optional item is passed over silently.
    EXPECT_STREQ(view->getName(), "Plan") << c.name;
    EXPECT_TRUE(target.feedback.messages.empty()) << c.name << ::testing::PrintToString(target.feedback.texts());
  }
}

// Which containers clear and refill their collection: the client's document
// holds two items in each before it reads the fixture with one container
// emptied or left out.
TEST(ViewsSchemaCases, ContainersClearAndRefillTheirCollections) {
  // every has a default value, so the cases can leave it out; the last one, for the instances,
  // sets it.
  struct Case {
    const char* name;
    std::vector<std::string> anchors;
    std::string from, to;
    int (*count)(COrvMgr*);
    int expected;
    bool every = false;  // cut every item of the container, not only the first
  };
  auto viewObjects = [](COrvMgr* d) { return d->getViewObjects()->getNbObjects(); };
  auto parallelViews = [](COrvMgr* d) { return d->getParallelViews()->getNbObjects(); };
  auto panoramas = [](COrvMgr* d) { return d->getPanoramas()->getNbObjects(); };
  auto working = [](COrvMgr* d) { return d->getMgrEx(ORV_EXTENDED_VERSION_CURRENT)->getWorkingWindow()->getNbObjects(); };
  auto billboards = [](COrvMgr* d) { return d->getMgrEx(ORV_EXTENDED_VERSION_CURRENT)->getBBMgrData()->getNbObjects(); };
  auto instances = [](COrvMgr* d) { return d->getObjectInstances()->getNbObjects(); };
  // An expected 0 means cleared and not refilled, 2 that the client's items survived, and 1 that a
  // single item remains: the file's view object, or the model object among the instances. View
  // objects differ from parallel views here, as their container without an item leaves the
  // client's two alone. The space in "<Parallel.View " keeps it from matching "<Parallel.Views>".
  const std::vector<Case> cases = {
      {"view objects as in the file", {}, "", "", viewObjects, 1},
      {"view objects without an item keep the client's", {"<View.Objects>"}, "<View.Object>", "</View.Object>\n",
       viewObjects, 2},
      {"view objects left out keep the client's", {}, "<View.Objects>", "</View.Objects>\n", viewObjects, 2},
      {"parallel views without an item are emptied", {"<Parallel.Views>"}, "<Parallel.View ", "</Parallel.View>\n",
       parallelViews, 0},
      {"parallel views left out keep the client's", {}, "<Parallel.Views>", "</Parallel.Views>\n", parallelViews, 2},
      {"panoramas without an item are emptied", {"<Panoramas>"}, "<Panorama>", "</Panorama>\n", panoramas, 0},
      {"working window views without an item are emptied", {"<Working.Window>"}, "<Parallel.View ",
       "</Parallel.View>\n", working, 0},
      {"working window without views keeps the client's", {"<Working.Window>"}, "<Parallel.Views>",
       "</Parallel.Views>\n", working, 2},
      {"billboards without an item are emptied", {"<Billboards>"}, "<Billboard>", "</Billboard>\n", billboards, 0},
      {"instances without an item leave the model object", {"<Object.Instances>"}, "\t\t<Object.Instance\n",
       "</Object.Instance>\n", instances, 1, true},
  };
  for (const Case& c : cases) {
    // An empty `from` stands for the unedited fixture. The other cases are cuts, in which `to`
    // marks the end of the stretch.
    std::string text = c.from.empty() ? fixture() : edited(c.anchors, c.from, c.to, true);
    // The first item is already gone; this removes the remaining ones, searching from the start of
    // the text without regard to the anchors. Every pass erases the match it has just found, so
    // the loop ends once none is left. For the other cases c.every is false and the search isn't
    // even made.
    for (std::size_t at; c.every && (at = text.find(c.from)) != std::string::npos;)
      text.erase(at, text.find(c.to, at) + c.to.size() - at);
    ASSERT_EQ(text.compare(0, 5, "<?xml"), 0) << c.name << ": " << text.substr(0, 80);
    // The manager is made by hand here, because Loaded reads in its constructor and would leave no
    // moment to add the client's items before the read.
    RecordingFeedback feedback;
    COrvMgr* doc = orv_new_mgr(ORV_VERSION_CURRENT, &feedback, nullptr);
    COrvMgrEx* ex = doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT);
    for (int i = 0; i < 2; ++i) {
      doc->getViewObjects()->newOrvObject(-1);
      doc->getParallelViews()->newOrvObject(-1);
      ex->getWorkingWindow()->newOrvObject(-1);
      ex->getBBMgrData()->newOrvObject(-1);
      doc->getObjectInstances()->newOrvObject(-1);
    }
    // One call is enough for two panoramas, since a new document already holds one.
    doc->getPanoramas()->newOrvObject(-1);
    MemoryStream stream(text);
    ASSERT_EQ(doc->read(&stream), 0) << c.name << ::testing::PrintToString(feedback.texts());
    EXPECT_EQ(c.count(doc), c.expected) << c.name;
    doc->release();
  }
}
