// Lights and their lens flares: defaults of a new light in both axis
// conventions, the silent clipping of the setters, the group list, and the
// persistence operations failing cleanly while the element layout is absent.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "CLight.h"
#include "COrvLensFlare.h"
#include "COrvR.h"
#include "CXMLCursor.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Turns an identifier into text so that a failed comparison prints readable hex digits. The return
// statement builds a std::string from the local buffer, so the caller holds its own copy after the
// buffer is gone.
std::string uuidText(const COrvUUID& id) {
  // 32 hex digits plus the terminating zero, the length of the group identifier compared further
  // down.
  char text[33];
  CXMLCursor::formatUUID(id, text);
  return text;
}

// A test calls open() before newLight(), which uses doc without a check. The feedback object is a
// member and TearDown runs before members are destroyed, so the document is released while its
// feedback still exists.
struct LightFixture : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = nullptr;
  // The revision is fixed when the document is created, so testing another one takes another
  // document. The assertion leaves this helper alone, not the calling test. An earlier document is
  // not released here: a test that opens twice first releases the old one and sets doc to null.
  void open(int revision = ORV_VERSION_CURRENT) {
    doc = COrvMgr::createDocument(&feedback, nullptr, static_cast<EVersionORV>(revision));
    ASSERT_NE(doc, nullptr);
  }
  // An index of -1 adds the new object at the end of the list.
  COrvLight* newLight() { return doc->getLights()->newOrvObject(-1); }
  void TearDown() override {
    // doc is null here when creation failed, or when the test has already released its document
    // and cleared the pointer.
    if (doc) doc->release();
  }
};

TEST_F(LightFixture, NewLightDefaults) {
  open();
  COrvLight* light = newLight();
  ASSERT_NE(light, nullptr);
  EXPECT_STREQ(light->getName(), "");
  EXPECT_EQ(light->getType(), 0);
  EXPECT_TRUE(light->getActive());
  const COrvColor* color = light->getColor();
  EXPECT_EQ(color->pad, 0);
  EXPECT_EQ(color->red, 127);
  EXPECT_EQ(color->green, 127);
  EXPECT_EQ(color->blue, 127);
  // Exact comparison is fine for these doubles because nothing is computed: the getter has to
  // return the very value written here. This holds even for 0.3, which has no exact binary form,
  // since the same literal gives the same double.
  EXPECT_EQ(light->getPower(), 3.0);
  EXPECT_EQ(light->getDistanceNear(), 0.0);
  EXPECT_EQ(light->getDistanceFar(), 0.0);
  const COrvVector* target = light->getTarget();
  EXPECT_EQ(target->x, 0.0);
  EXPECT_EQ(target->y, 0.0);
  EXPECT_EQ(target->z, 0.0);
  EXPECT_EQ(light->getConeAngle(), 20.0);
  EXPECT_EQ(light->getSharpness(), 0.5);
  EXPECT_EQ(light->getShadowType(), 0);
  EXPECT_EQ(light->getShadowPower(), 1.0);
  EXPECT_EQ(light->getMapSize(), 0);
  EXPECT_EQ(light->getBias(), 0.3);
  EXPECT_FALSE(light->getGlobalIllumination());
  EXPECT_EQ(light->getGlobalIlluminationPower(), 0.5);
  EXPECT_EQ(light->getGlobalIlluminationQuality(), 0);
  EXPECT_FALSE(light->getLocked());
  EXPECT_EQ(light->getUIValue(), 0);
  EXPECT_FALSE(light->getRadiosity());

  // A new light's group list is not empty: it starts with one identifier, the same text that the
  // light group tests expect of the default group. The count is asserted first because the next
  // line dereferences entry 0.
  TOrvObjectMgr<COrvUUID>* groups = light->getLightsGroups();
  ASSERT_EQ(groups->getNbObjects(), 1);
  EXPECT_EQ(uuidText(*groups->getOrvObject(0)), "F092CFC9DFD311D88A90000D933587A4");

  const IOrvLensFlare* flare = light->getLensFlare();
  EXPECT_FALSE(flare->getUsed());
  EXPECT_EQ(flare->getType(), 0);
  EXPECT_EQ(flare->getSize(), 1.0);
  EXPECT_EQ(flare->getIntensity(), 1.0);
  // Creating a light and reading its defaults must not report anything to the client.
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(LightFixture, EachLightGetsItsOwnFreshUUID) {
  open();
  COrvLight* first = newLight();
  COrvLight* second = newLight();
  EXPECT_FALSE(isNullUUID(*first->getUUID()));
  EXPECT_FALSE(sameUUID(*first->getUUID(), *second->getUUID()));
  // The light's own identifier is distinct from the group identifier stored in its list.
  EXPECT_FALSE(sameUUID(*first->getUUID(), *first->getLightsGroups()->getOrvObject(0)));
  // Copied by value, so the later comparison does not depend on a pointer into the second light.
  // After the call both lights carry the same identifier, which shows that the setter accepts one
  // already in use.
  COrvUUID id = *second->getUUID();
  first->setUUID(id);
  EXPECT_TRUE(sameUUID(*first->getUUID(), id));
}

// The default position is given in the legacy axis order; a client of the
// current convention sees its second and third components exchanged.
TEST_F(LightFixture, DefaultPositionFollowsTheAxisConvention) {
  // The rows sit on both sides of the switch: ORV_VERSION_AXES itself already uses the current
  // order, and the revision just below it still uses the legacy one. The legacy (200, 200, -200)
  // becomes (200, -200, 200) when y and z are exchanged.
  struct {
    int revision;
    COrvVector expected;
  } cases[] = {{ORV_VERSION_CURRENT, {200, -200, 200}}, {ORV_VERSION_AXES, {200, -200, 200}},
               {ORV_VERSION_AXES - 1, {200, 200, -200}}, {ORV_VERSION_OLDEST, {200, 200, -200}}};
  for (const auto& c : cases) {
    open(c.revision);
    // The pointer leads into the light, which belongs to the document, so the three coordinates
    // are read before the release below.
    const COrvVector* position = newLight()->getPosition();
    EXPECT_EQ(position->x, c.expected.x) << c.revision;
    EXPECT_EQ(position->y, c.expected.y) << c.revision;
    EXPECT_EQ(position->z, c.expected.z) << c.revision;
    doc->release();
    // Without this, TearDown would release the last document a second time, and a failed open()
    // would go unnoticed behind a stale pointer.
    doc = nullptr;
  }
}

TEST_F(LightFixture, ClippingSettersClipSilently) {
  open();
  COrvLight* light = newLight();
  // Each row pairs a setter with its getter through member function pointers, so one loop covers
  // all the double properties. The expected ranges are 0 to 5000 for power, 0 to 360 for the cone
  // angle and 0 to 1 for sharpness, shadow power and bias.
  struct {
    const char* what;
    void (COrvLight::*set)(double);
    double (COrvLight::*get)() const;
    double given, stored;
  } cases[] = {
      {"power", &COrvLight::setPower, &COrvLight::getPower, 6000, 5000},
      {"power", &COrvLight::setPower, &COrvLight::getPower, -1, 0},
      {"power", &COrvLight::setPower, &COrvLight::getPower, 5000, 5000},
      {"power", &COrvLight::setPower, &COrvLight::getPower, 40, 40},
      {"cone", &COrvLight::setConeAngle, &COrvLight::getConeAngle, 400, 360},
      {"cone", &COrvLight::setConeAngle, &COrvLight::getConeAngle, -10, 0},
      {"cone", &COrvLight::setConeAngle, &COrvLight::getConeAngle, 45, 45},
      {"sharpness", &COrvLight::setSharpness, &COrvLight::getSharpness, 1.5, 1},
      {"sharpness", &COrvLight::setSharpness, &COrvLight::getSharpness, -0.5, 0},
      {"sharpness", &COrvLight::setSharpness, &COrvLight::getSharpness, 0.25, 0.25},
      {"shadow power", &COrvLight::setShadowPower, &COrvLight::getShadowPower, 2, 1},
      {"shadow power", &COrvLight::setShadowPower, &COrvLight::getShadowPower, -2, 0},
      {"shadow power", &COrvLight::setShadowPower, &COrvLight::getShadowPower, 0.7, 0.7},
      {"bias", &COrvLight::setBias, &COrvLight::getBias, 1.01, 1},
      {"bias", &COrvLight::setBias, &COrvLight::getBias, -0.01, 0},
      {"bias", &COrvLight::setBias, &COrvLight::getBias, 0.9, 0.9},
      // Not a number (a file may hold "nan") takes the lower bound.
      {"power", &COrvLight::setPower, &COrvLight::getPower, NAN, 0},
      {"cone", &COrvLight::setConeAngle, &COrvLight::getConeAngle, NAN, 0},
      {"sharpness", &COrvLight::setSharpness, &COrvLight::getSharpness, NAN, 0},
      {"shadow power", &COrvLight::setShadowPower, &COrvLight::getShadowPower, NAN, 0},
      {"bias", &COrvLight::setBias, &COrvLight::getBias, NAN, 0},
      // Unchecked values are stored as given.
      {"near", &COrvLight::setDistanceNear, &COrvLight::getDistanceNear, -7, -7},
      {"far", &COrvLight::setDistanceFar, &COrvLight::getDistanceFar, 1e9, 1e9},
      {"gi power", &COrvLight::setGlobalIlluminationPower, &COrvLight::getGlobalIlluminationPower, 9, 9},
  };
  for (const auto& c : cases) {
    (light->*c.set)(c.given);
    // A NaN compares unequal to everything, itself included, so the NaN rows pass only if the
    // setter really replaced it with 0. The property name and the given value are printed to
    // identify a failing row.
    EXPECT_EQ((light->*c.get)(), c.stored) << c.what << " " << c.given;
  }
  // The integer properties need their own table because their member pointers have another type.
  // Only the map size is limited here, to 0 to 13, so 20 becomes 13 and -1 becomes 0; the other
  // four rows come back as given.
  struct {
    const char* what;
    void (COrvLight::*set)(int);
    int (COrvLight::*get)() const;
    int given, stored;
  } intCases[] = {
      {"map size", &COrvLight::setMapSize, &COrvLight::getMapSize, 20, 13},
      {"map size", &COrvLight::setMapSize, &COrvLight::getMapSize, -1, 0},
      {"map size", &COrvLight::setMapSize, &COrvLight::getMapSize, 13, 13},
      {"type", &COrvLight::setType, &COrvLight::getType, 7, 7},
      {"shadow type", &COrvLight::setShadowType, &COrvLight::getShadowType, -3, -3},
      {"gi quality", &COrvLight::setGlobalIlluminationQuality, &COrvLight::getGlobalIlluminationQuality, 99, 99},
      {"ui value", &COrvLight::setUIValue, &COrvLight::getUIValue, -12, -12},
  };
  for (const auto& c : intCases) {
    (light->*c.set)(c.given);
    EXPECT_EQ((light->*c.get)(), c.stored) << c.what << " " << c.given;
  }
  // Covers both loops: neither a clipped value nor one stored out of the ordinary may leave a
  // message.
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(LightFixture, ValueSettersStoreWhatTheyAreGiven) {
  open();
  COrvLight* light = newLight();
  light->setName("Sun");
  // The pad component comes last in this constructor, after red, green and blue.
  light->setColor(COrvColor(10, 20, 30, 4));
  light->setPosition({1, 2, 3});
  light->setTarget({-4, -5, -6});
  light->setActive(false);
  light->setLocked(true);
  light->setRadiosity(true);
  light->setGlobalIllumination(true);
  EXPECT_STREQ(light->getName(), "Sun");
  EXPECT_EQ(light->getColor()->pad, 4);
  EXPECT_EQ(light->getColor()->blue, 30);
  // Setter and getter have to agree on the axis order. If just one of them exchanged y and z, this
  // would read 2 instead of 3, and the target's y below would read -6.
  EXPECT_EQ(light->getPosition()->z, 3.0);
  EXPECT_EQ(light->getTarget()->y, -5.0);
  EXPECT_FALSE(light->getActive());
  EXPECT_TRUE(light->getLocked());
  EXPECT_TRUE(light->getRadiosity());
  EXPECT_TRUE(light->getGlobalIllumination());
  // A null name is taken as an empty one.
  light->setName(nullptr);
  // The getter still returns a valid empty string, not a null pointer.
  EXPECT_STREQ(light->getName(), "");
}

TEST_F(LightFixture, GroupListIsAnOrdinaryIdentifierCollection) {
  open();
  COrvLight* light = newLight();
  TOrvObjectMgr<COrvUUID>* groups = light->getLightsGroups();
  COrvUUID* added = groups->newOrvObject(-1);
  ASSERT_NE(added, nullptr);
  // A new entry gets an identifier of its own straight away, so callers need not fill it in.
  EXPECT_FALSE(isNullUUID(*added));
  EXPECT_EQ(groups->getNbObjects(), 2);
  // Index 0 is removed twice because the remaining entry moves down: two entries become one, then
  // none.
  groups->removeObject(0);
  groups->removeObject(0);
  EXPECT_EQ(groups->getNbObjects(), 0);
  // An index outside the list gives null and a message; on an empty list that already applies to
  // index 0.
  EXPECT_EQ(groups->getOrvObject(0), nullptr);
  EXPECT_TRUE(feedback.has("getOrvObject: Bad index value"));
  // The const overload must hand out the same list object, not a copy.
  const COrvLight* constLight = light;
  EXPECT_EQ(constLight->getLightsGroups(), groups);
}

TEST_F(LightFixture, PersistenceFailsCleanly) {
  open();
  COrvLight* light = newLight();
  EXPECT_EQ(light->putInXML(nullptr), nullptr);
  EXPECT_FALSE(light->initWithXML(nullptr));
  // The whole list is compared, so the order of the two calls matters and an extra message would
  // fail the test.
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{
                                  "Exception in COrvLight::putInXML : exception (pointer is NULL)",
                                  "Exception in COrvLight::initWithXML : exception (pointer is NULL)"}));
}

// No fixture is needed, since a lens flare record works without a document.
TEST(LensFlare, SettersAreUncheckedAndLabelsMapToTypes) {
  COrvLensFlare record;
  // The values go through the interface, while the label functions below are static members of the
  // concrete class.
  IOrvLensFlare& flare = record;
  flare.setUsed(true);
  flare.setType(9);
  flare.setSize(-2.5);
  flare.setIntensity(1e6);
  EXPECT_TRUE(flare.getUsed());
  EXPECT_EQ(flare.getType(), 9);
  EXPECT_EQ(flare.getSize(), -2.5);
  EXPECT_EQ(flare.getIntensity(), 1e6);

  // Two labels share type 0, so the mapping cannot be reversed from the type alone. Matching is
  // exact and case-sensitive: "halo1" is unknown although "Halo1" gives 2, and an unknown or empty
  // label gives -1.
  struct {
    const char* label;
    int type;
  } labels[] = {{"LensFlare1", 0}, {"LensFlare2", 1}, {"Halo1", 2},    {"Halo2", 3},
                {"Standard", 0},   {"Halo3", -1},     {"halo1", -1},   {"", -1}};
  for (const auto& c : labels) EXPECT_EQ(COrvLensFlare::typeOfLabel(c.label), c.type) << c.label;
  EXPECT_EQ(COrvLensFlare::typeOfLabel(nullptr), -1);
  // Each entry of the label table must map back to its own index, which ties the table's order to
  // the type numbers 0 to 3.
  for (int type = 0; type < 4; ++type)
    EXPECT_EQ(COrvLensFlare::typeOfLabel(COrvLensFlare::kTypeLabels[type]), type);
}

} // namespace
