// Documents older than 2.0 once read: every view gets the document's
// background and atmosphere, its category's options and the active heliodon;
// another program's "Sun" light becomes the heliodon. Views a client made
// before the read stay, since the crafted documents carry no view lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "COrvR.h"
#include "MemoryStream.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::MemoryStream;
using OrvTest::RecordingFeedback;

namespace {

std::string document(const std::string& library, const std::string& application, const std::string& body = "") {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?Orv library=\"" + library + "\" file=\"4.5\"?>\n";
  if (!application.empty()) text += "<?Application name=\"" + application + "\" version=\"1\"?>\n";
  return text + "<Orv.File>\n\t<Extra/>" + body + "\n</Orv.File>\n";
}

struct Scene {
  Scene() : doc(orv_new_mgr(ORV_VERSION_CURRENT, &feedback, nullptr)), ex(doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT)) {
    camera = doc->getCameras()->newOrvObject(-1);
    parallel = doc->getParallelViews()->newOrvObject(-1);
    object = doc->getViewObjects()->newOrvObject(-1);
    path = doc->getCameraPaths()->newOrvObject(-1);
    node = doc->getPanoNodes()->newOrvObject(-1);
    sun = doc->getLights()->newOrvObject(-1);
    sun->setName("Sun");
    sun->setActive(true);
    doc->getBackground()->setURL("file:///sky.jpg");
    doc->getAtmosphere()->setScale(42);
    ex->getImageRenderingOpt()->getRenderingOpt()->setWidth(1001);
    ex->getParallelViewOpt()->getRenderingOpt()->setWidth(1002);
    ex->getViewObjectOpt()->getRenderingOpt()->setWidth(1003);
    ex->getAnimRenderingOpt()->getRenderingOpt()->setWidth(1004);
    ex->getPanoramaViewOpt()->getRenderingOpt()->setWidth(1005);
    ex->getImageRenderingOpt()->getCompressionOpt()->setDepth(16);
    ex->getInsertionObject()->setUsed(true);
    ex->getInsertionObject()->setSizeAxis(2);
  }
  ~Scene() { doc->release(); }
  int read(const std::string& text) {
    MemoryStream stream(text);
    return doc->read(&stream);
  }
  std::vector<IOrvViewInfo*> views() {
    return {camera->getViewInfo(), parallel->getViewInfo(), object->getViewInfo(), path->getViewInfo(),
            node->getViewInfo()};
  }

  RecordingFeedback feedback;
  COrvMgr* doc;
  COrvMgrEx* ex;
  COrvCamera* camera;
  IOrvParallelView* parallel;
  COrvViewObject* object;
  IOrvCameraPath* path;
  IOrvPanoNode* node;
  COrvLight* sun;
};

} // namespace

TEST(OldDocument, ViewsTakeTheDocumentBackgroundAndAtmosphere) {
  Scene s;
  ASSERT_EQ(s.read(document("1.0", "Other")), 0) << ::testing::PrintToString(s.feedback.texts());
  for (IOrvViewInfo* info : s.views()) {
    EXPECT_STREQ(info->getBackground()->getURL(), "file:///sky.jpg");
    EXPECT_EQ(info->getAtmosphere()->getScale(), 42.0);
  }
}

TEST(OldDocument, ViewsTakeTheirCategoryOptions) {
  Scene s;
  ASSERT_EQ(s.read(document("1.0", "Velmorine")), 0);
  EXPECT_EQ(s.camera->getRenderingOpt()->getRenderingOpt()->getWidth(), 1001);
  EXPECT_EQ(s.camera->getRenderingOpt()->getCompressionOpt()->getDepth(), 16);
  EXPECT_EQ(s.parallel->getRenderingOpt()->getRenderingOpt()->getWidth(), 1002);
  EXPECT_EQ(s.object->getRenderingOpt()->getRenderingOpt()->getWidth(), 1003);
  EXPECT_EQ(s.doc->getAnimations()->getOrvObject(0)->getRenderingOpt()->getRenderingOpt()->getWidth(), 1004);
  EXPECT_EQ(s.doc->getPanoramas()->getOrvObject(0)->getRenderingOpt()->getRenderingOpt()->getWidth(), 1005);
  EXPECT_TRUE(s.camera->getInsertionObject()->getUsed());
  EXPECT_EQ(s.camera->getInsertionObject()->getSizeAxis(), 2);
}

// The "Sun" rule, then the active heliodon's name to every view.
TEST(OldDocument, SunLightOfOtherProgramsBecomesTheHeliodon) {
  struct Case {
    const char* name;
    std::string library, application, heliodonName, lightName;
    bool heliodonActive;
    bool converted;
    bool named;
  };
  const std::vector<Case> cases = {
      {"another program's sun", "1.0", "Other", "Heliodon", "Sun", false, true, true},
      {"no application", "1.0", "", "Heliodon", "Sun", false, true, true},
      {"written by the renderer", "1.0", "Velmorine", "Heliodon", "Sun", false, false, false},
      {"other heliodon name", "1.0", "Other", "Heliodon 2", "Sun", false, false, false},
      {"light named otherwise", "1.0", "Other", "Heliodon", "sun", false, false, false},
      {"heliodon already active", "1.0", "Other", "Heliodon", "Sun", true, false, true},
      {"current document", "2.01", "Other", "Heliodon", "Sun", true, false, false},
  };
  for (const Case& c : cases) {
    Scene s;
    COrvHeliodon* heliodon = s.doc->getHeliodon();
    heliodon->setName(c.heliodonName.c_str());
    heliodon->setActive(c.heliodonActive);
    s.sun->setName(c.lightName.c_str());
    ASSERT_EQ(s.read(document(c.library, c.application)), 0) << c.name;
    EXPECT_EQ(heliodon->getActive(), c.heliodonActive || c.converted) << c.name;
    EXPECT_EQ(heliodon->getSunshine(), c.converted ? 0.6 : 0.5) << c.name;
    EXPECT_EQ(s.sun->getActive(), !c.converted) << c.name;
    for (IOrvViewInfo* info : s.views())
      EXPECT_STREQ(info->getHeliodonName(), c.named ? c.heliodonName.c_str() : "") << c.name;
  }
}

TEST(OldDocument, CurrentDocumentsKeepTheirViewsAsTheyAre) {
  Scene s;
  ASSERT_EQ(s.read(document("2.01", "Other")), 0);
  EXPECT_STREQ(s.camera->getViewInfo()->getBackground()->getURL(), "");
  EXPECT_NE(s.parallel->getRenderingOpt()->getRenderingOpt()->getWidth(), 1002);
  EXPECT_FALSE(s.camera->getInsertionObject()->getUsed());
}

// Options of a library-1.0 document from another program have every
// switch on, whatever the file says.
TEST(OldDocument, RenderingSwitchesOfOtherPrograms) {
  const std::string preview =
      "\n\t<Preview><Options><Rendering Antialias=\"Good\" Output.Type=\"BMP\"><Nb.Reflections>1</Nb.Reflections>"
      "<Nb.Refractions>1</Nb.Refractions><Height>10</Height><Width>20</Width><Render.First>0</Render.First>"
      "<Render.Last>0</Render.Last></Rendering></Options></Preview>";
  for (const char* application : {"Other", "Velmorine"}) {
    Scene s;
    ASSERT_EQ(s.read(document("1.0", application, preview)), 0) << application;
    COrvRenderingOpt* options = s.ex->getRenderingOpt();
    const bool on = std::string(application) == "Other";
    EXPECT_EQ(options->getRaytracing(), on) << application;
    EXPECT_EQ(options->getShadow(), on) << application;
    EXPECT_EQ(options->getTransparency(), on) << application;
    EXPECT_EQ(options->getWidth(), 20) << application;
    EXPECT_EQ(options->getOutputType(), 4) << application;
  }
}
