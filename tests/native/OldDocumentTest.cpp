// Documents older than 2.0 once read: every view gets the document's
// background and atmosphere, its category's options and the active heliodon;
// another program's "Sun" light becomes the heliodon. The crafted documents
// without view lists keep the views a client made before the read.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "COrvR.h"
#include "MemoryStream.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::MemoryStream;
using OrvTest::RecordingFeedback;

namespace {

// Drives the native reader with documents of chosen library version and program name and checks
// which document settings the read copies onto views, heliodon and rendering options. The crafted
// tests fill a Scene with recognisable values, read a nearly empty document and look for those
// values on the Scene's objects. So all set-up has to come before the read, which acts on the
// state it finds. The fixture test makes its own documents instead, because its views come from
// the file and it compares two client revisions.
std::string document(const std::string& library, const std::string& application, const std::string& body = "") {
  // The file version is the same in every crafted document, so cases differ only in library
  // version, program name and body.
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?Orv library=\"" + library + "\" file=\"4.5\"?>\n";
  // An empty name leaves the whole instruction out, which is what the "no application" case relies
  // on.
  if (!application.empty()) text += "<?Application name=\"" + application + "\" version=\"1\"?>\n";
  return text + "<Orv.File>\n\t<Extra/>" + body + "\n</Orv.File>\n";
}

// A document with one view of each kind, made by the client before the read. Each category's
// options get their own width, 1001 to 1005, so a width found on a view tells which category it
// was copied from.
struct Scene {
  Scene() : doc(orv_new_mgr(ORV_VERSION_CURRENT, &feedback, nullptr)), ex(doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT)) {
    camera = doc->getCameras()->newOrvObject(-1);
    parallel = doc->getParallelViews()->newOrvObject(-1);
    object = doc->getViewObjects()->newOrvObject(-1);
    path = doc->getCameraPaths()->newOrvObject(-1);
    node = doc->getPanoNodes()->newOrvObject(-1);
    sun = doc->getLights()->newOrvObject(-1);
    // Name and active flag both match what the "Sun" rule looks for, so the light is converted
    // unless a test renames it or the document read rules it out.
    sun->setName("Sun");
    sun->setActive(true);
    doc->getBackground()->setURL("file:///sky.jpg");
    doc->getAtmosphere()->setScale(42);
    ex->getImageRenderingOpt()->getRenderingOpt()->setWidth(1001);
    ex->getParallelViewOpt()->getRenderingOpt()->setWidth(1002);
    ex->getViewObjectOpt()->getRenderingOpt()->setWidth(1003);
    ex->getAnimRenderingOpt()->getRenderingOpt()->setWidth(1004);
    ex->getPanoramaViewOpt()->getRenderingOpt()->setWidth(1005);
    // A second value outside the rendering options, to show that the compression part of the
    // category's record reaches the view too.
    ex->getImageRenderingOpt()->getCompressionOpt()->setDepth(16);
    ex->getInsertionObject()->setUsed(true);
    ex->getInsertionObject()->setSizeAxis(2);
  }
  ~Scene() { doc->release(); }
  // The stream lives only for this call. The result is the reader's own, 0 when the read succeeds.
  int read(const std::string& text) {
    MemoryStream stream(text);
    return doc->read(&stream);
  }
  std::vector<IOrvViewInfo*> views() {
    return {camera->getViewInfo(), parallel->getViewInfo(), object->getViewInfo(), path->getViewInfo(),
            node->getViewInfo()};
  }

  // Declared ahead of doc because members are built in declaration order: its address goes to
  // orv_new_mgr, and it is still alive when the destructor body releases the document.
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

// A library 1.0 document of another program with one view of each kind, whose
// own view records the fix-ups replace: the document's background and
// atmosphere, the category's options, the "Sun" light turned into the
// heliodon and then the heliodon's name, in both client revisions; and the
// rendering switches on in every record.
TEST(OldDocument, ViewsOfTheFileTakeTheDocumentSettings) {
  std::ifstream file(std::string(ORV_TEST_DATA) + "/native/old-library-1.0.orv", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  // A file that can't be opened gives an empty text, which stops the test here and not later as a
  // puzzling read error.
  ASSERT_FALSE(text.str().empty());
  for (int revision : {7, static_cast<int>(ORV_VERSION_CURRENT)}) {
    RecordingFeedback feedback;
    COrvMgr* doc = orv_new_mgr(revision, &feedback, nullptr);
    MemoryStream stream(text.str());
    ASSERT_EQ(doc->read(&stream), 0) << revision << ::testing::PrintToString(feedback.texts());
    EXPECT_TRUE(feedback.messages.empty()) << revision << ::testing::PrintToString(feedback.texts());
    EXPECT_EQ(doc->getProperties()->getNbObjects(), 1) << revision;
    ASSERT_EQ(doc->getLights()->getNbObjects(), 1) << revision;
    EXPECT_STREQ(doc->getLights()->getOrvObject(0)->getName(), "Sun");
    // Conversion keeps the light in the list and only switches it off, while the heliodon takes
    // over as the active one.
    EXPECT_FALSE(doc->getLights()->getOrvObject(0)->getActive()) << revision;
    EXPECT_TRUE(doc->getHeliodon()->getActive()) << revision;
    // 0.6 is the sunshine set by the conversion; the case table below expects 0.5 where no
    // conversion takes place.
    EXPECT_EQ(doc->getHeliodon()->getSunshine(), 0.6) << revision;

    COrvCamera* camera = doc->getCameras()->getOrvObject(0);
    IOrvParallelView* parallel = doc->getParallelViews()->getOrvObject(0);
    COrvViewObject* object = doc->getViewObjects()->getOrvObject(0);
    IOrvAnimation* animation = doc->getAnimations()->getOrvObject(0);
    IOrvPanorama* panorama = doc->getPanoramas()->getOrvObject(0);
    ASSERT_TRUE(camera && parallel && object && animation && panorama) << revision;
    // Path and node carry the view info, but their rendering options belong to the animation and
    // the panorama, so the widths 1004 and 1005 are asked of those parents.
    IOrvCameraPath* path = animation->getCameraPaths()->getOrvObject(0);
    IOrvPanoNode* node = panorama->getPanoNodes()->getOrvObject(0);
    ASSERT_TRUE(path && node) << revision;
    for (IOrvViewInfo* info : {camera->getViewInfo(), parallel->getViewInfo(), object->getViewInfo(), path->getViewInfo(),
                               node->getViewInfo()}) {
      EXPECT_STREQ(info->getBackground()->getURL(), "file:///sky.jpg") << revision;
      EXPECT_EQ(info->getAtmosphere()->getScale(), 42.0) << revision;
      EXPECT_STREQ(info->getHeliodonName(), "Heliodon") << revision;
    }
    EXPECT_EQ(camera->getRenderingOpt()->getRenderingOpt()->getWidth(), 1001) << revision;
    EXPECT_EQ(parallel->getRenderingOpt()->getRenderingOpt()->getWidth(), 1002) << revision;
    EXPECT_EQ(object->getRenderingOpt()->getRenderingOpt()->getWidth(), 1003) << revision;
    EXPECT_EQ(animation->getRenderingOpt()->getRenderingOpt()->getWidth(), 1004) << revision;
    EXPECT_EQ(panorama->getRenderingOpt()->getRenderingOpt()->getWidth(), 1005) << revision;
    // The file's records leave out ray tracing and shadows: another program's
    // library 1.0 document has them on, in every record.
    COrvMgrEx* ex = doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT);
    for (COrvRenderingOpt* options :
         {ex->getRenderingOpt(), ex->getImageRenderingOpt()->getRenderingOpt(),
          ex->getParallelViewOpt()->getRenderingOpt(), ex->getPanoramaViewOpt()->getRenderingOpt(),
          ex->getAnimRenderingOpt()->getRenderingOpt(), ex->getViewObjectOpt()->getRenderingOpt(),
          ex->getHeliodonOpt()->getRenderingOpt()}) {
      EXPECT_TRUE(options->getRaytracing()) << revision;
      EXPECT_TRUE(options->getShadow()) << revision;
    }
    // The document's insertion object, from its older place in the file.
    IOrvInsertionObject* insertion = camera->getInsertionObject();
    EXPECT_TRUE(insertion->getUsed()) << revision;
    EXPECT_EQ(insertion->getSizeAxis(), 2) << revision;
    EXPECT_TRUE(insertion->getModelVisibility()) << revision;
    // The same file gives 4 at index 3 to a revision 7 client and 3 to a current one, while the
    // size axis above is 2 for both.
    EXPECT_EQ(insertion->getAxesPosition(3).x, revision < 8 ? 4.0 : 3.0) << revision;
    doc->release();
  }
}

// Views a client made before the read take the category options and the
// document's insertion object as well.
TEST(OldDocument, ViewsTakeTheirCategoryOptions) {
  Scene s;
  // With Velmorine as the program neither the "Sun" conversion nor the forced switches apply, yet
  // the options are still copied: that step depends on the library version, not on who wrote the
  // document.
  ASSERT_EQ(s.read(document("1.0", "Velmorine")), 0);
  EXPECT_EQ(s.camera->getRenderingOpt()->getRenderingOpt()->getWidth(), 1001);
  EXPECT_EQ(s.camera->getRenderingOpt()->getCompressionOpt()->getDepth(), 16);
  EXPECT_EQ(s.parallel->getRenderingOpt()->getRenderingOpt()->getWidth(), 1002);
  EXPECT_EQ(s.object->getRenderingOpt()->getRenderingOpt()->getWidth(), 1003);
  // Scene adds a path and a node but no animation or panorama of its own; entry 0 of each list is
  // still expected, with its category's options.
  EXPECT_EQ(s.doc->getAnimations()->getOrvObject(0)->getRenderingOpt()->getRenderingOpt()->getWidth(), 1004);
  EXPECT_EQ(s.doc->getPanoramas()->getOrvObject(0)->getRenderingOpt()->getRenderingOpt()->getWidth(), 1005);
  EXPECT_TRUE(s.camera->getInsertionObject()->getUsed());
  EXPECT_EQ(s.camera->getInsertionObject()->getSizeAxis(), 2);
}

// The "Sun" rule, then the active heliodon's name to every view.
TEST(OldDocument, SunLightOfOtherProgramsBecomesTheHeliodon) {
  // The flag converted means light off, heliodon on and sunshine 0.6; named means the views
  // receive the heliodon's name. They are separate because an already active heliodon is named
  // without any conversion.
  struct Case {
    const char* name;
    std::string library, application, heliodonName, lightName;
    bool heliodonActive;
    bool converted;
    bool named;
  };
  // The first row meets every condition and the later ones break one or two. "sun" shows that the
  // match is case-sensitive, and the last row shows that even an active heliodon is not passed to
  // the views of a 2.01 document.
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
    // For the first row this gives an active heliodon, 0.6 and the light off. For "other heliodon
    // name" it gives an inactive heliodon, 0.5, the light still on and empty names in the views.
    EXPECT_EQ(heliodon->getActive(), c.heliodonActive || c.converted) << c.name;
    EXPECT_EQ(heliodon->getSunshine(), c.converted ? 0.6 : 0.5) << c.name;
    EXPECT_EQ(s.sun->getActive(), !c.converted) << c.name;
    for (IOrvViewInfo* info : s.views())
      EXPECT_STREQ(info->getHeliodonName(), c.named ? c.heliodonName.c_str() : "") << c.name;
  }
}

TEST(OldDocument, CurrentDocumentsKeepTheirViewsAsTheyAre) {
  Scene s;
  // The Scene holds the same sky, widths and insertion object as for the old documents, so only
  // library 2.01 can keep them from the views.
  ASSERT_EQ(s.read(document("2.01", "Other")), 0);
  EXPECT_STREQ(s.camera->getViewInfo()->getBackground()->getURL(), "");
  // The default width doesn't matter here, only that the category's 1002 did not arrive.
  EXPECT_NE(s.parallel->getRenderingOpt()->getRenderingOpt()->getWidth(), 1002);
  EXPECT_FALSE(s.camera->getInsertionObject()->getUsed());
}

// Options of a library-1.0 document from another program have every
// switch on, whatever the file says.
TEST(OldDocument, RenderingSwitchesOfOtherPrograms) {
  // The record gives sizes and an output type but none of the three switches tested below, so
  // their values come from the reader's handling of the program name.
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
    // Width and output type come from the file for both programs: forcing the switches leaves the
    // other values of the record as read.
    EXPECT_EQ(options->getWidth(), 20) << application;
    EXPECT_EQ(options->getOutputType(), 4) << application;
  }
}
