// Object instances of the document's instance collection: defaults, the
// delegates their class names make, copies and persistence, refused cleanly
// in this build.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "COrvObjectInstance.h"
#include "COrvR.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Each test works on one new instance in a fresh document, and the document reports its messages
// to a recording feedback. The fixture takes the instance from the document's collection and
// releases only the document afterwards, so pointers obtained in a test end with that release. The
// class name last set decides which of the four delegate casts gives a pointer, and switching it
// replaces the delegate. Tests that expect silence or an exact failure compare the recorded texts.
struct InstanceFixture : ::testing::Test {
  // Declared before the document because members are initialised in order and createDocument
  // receives this object's address.
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  // Member initialisers run before SetUp, so a document that could not be made has to yield a null
  // instance here instead of being dereferenced. SetUp then turns the null into a fatal failure.
  IOrvObjectInstance* instance = doc ? doc->getObjectInstances()->newOrvObject(-1) : nullptr;
  void SetUp() override { ASSERT_NE(instance, nullptr); }
  void TearDown() override {
    // GoogleTest calls TearDown even after a fatal failure in SetUp, so the document can still be
    // null here.
    if (doc) doc->release();
  }
};

void expectVector(const COrvVector& v, double x, double y, double z, const char* what) {
  EXPECT_EQ(v.x, x) << what;
  EXPECT_EQ(v.y, y) << what;
  EXPECT_EQ(v.z, z) << what;
}

// True when every byte of the identifier is zero. The pointer is read without a check, so it must
// not be null.
bool isNull(const COrvUUID* id) {
  static const COrvUUID zero{};
  return std::memcmp(id, &zero, sizeof zero) == 0;
}

// Which of the four casts answers for a class name.
struct ClassCase {
  const char* name;
  // The result expected from setClassName: whether a new delegate was made, not whether the name
  // was accepted.
  bool made;
  bool orvObject, plant, billboard, light;
};

// The rows run in this order on a single instance. Neighbouring names must differ, because setting
// the current name again makes nothing and returns false. The two names without a delegate come
// last, so "ModelObject" also has to clear the light delegate left by "LightObject".
const ClassCase kClasses[] = {
    {"3DPlant", true, false, true, false, false},     {"OrvObject", true, true, false, false, false},
    {"Billboard", true, false, false, true, false},   {"LightObject", true, false, false, false, true},
    {"ModelObject", false, false, false, false, false}, {"Lamp", false, false, false, false, false},
};

} // namespace

TEST_F(InstanceFixture, NewInstanceHasItsDefaults) {
  EXPECT_STREQ(instance->getName(), "");
  EXPECT_STREQ(instance->getClassName(), "");
  // A new instance gets an identity of its own, while the identifier of what it is attached to
  // starts as zero.
  EXPECT_FALSE(isNull(instance->getId()));
  EXPECT_TRUE(isNull(instance->getAttachId()));
  expectVector(*instance->getTranslation(), 0, 0, 0, "translation");
  expectVector(*instance->getRotation(), 0, 0, 0, "rotation");
  expectVector(*instance->getScale(), 1, 1, 1, "scale");
  expectVector(*instance->getNormal(), 0, 0, 1, "normal");
  EXPECT_EQ(instance->getTriangleId(), 0);
  // Points to three consecutive corners, indexed 0 to 2.
  const COrvVector* corners = instance->getTriangleCoord();
  expectVector(corners[0], 0, 0, 0, "corner 0");
  expectVector(corners[1], 0, 1, 0, "corner 1");
  expectVector(corners[2], 1, 1, 0, "corner 2");
  expectVector(*instance->getAnchorPosition(), 0, 0, 0, "anchor");
  expectVector(*instance->getUpVector(), 0, 0, 1, "up");
  EXPECT_EQ(instance->getPlacementProperty(), 1);
  EXPECT_EQ(instance->getInitialAngle(), 0.0);
  COrvVector minimum, maximum;
  instance->getBoundingBox(minimum, maximum);
  expectVector(minimum, -1, -1, -1, "box minimum");
  expectVector(maximum, 1, 1, 1, "box maximum");
  EXPECT_FALSE(instance->getCoordinatesLocked());
  EXPECT_FALSE(instance->getScaleLocked());
  EXPECT_EQ(instance->getUIValue(), -1);
  TandrelXML::XIXMLElement* data = instance->getInstanceData();
  ASSERT_NE(data, nullptr);
  EXPECT_STREQ(data->GetName(), "Instance.Data");
  EXPECT_EQ(data->GetFirstChild(), nullptr);
  IOrvObjectInstance* other = doc->getObjectInstances()->newOrvObject(-1);
  // Two instances from the same collection must differ in identity, which a constant non-zero
  // identifier would not satisfy.
  EXPECT_NE(std::memcmp(instance->getId(), other->getId(), sizeof(COrvUUID)), 0);
}

// The instance is deliberately not renewed between rows: all four casts are checked each time, so
// a delegate that survived from the row before would show up.
TEST_F(InstanceFixture, ClassNameMakesTheMatchingDelegate) {
  for (const ClassCase& c : kClasses) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(instance->setClassName(c.name), c.made);
    // The name is kept even when no delegate exists for it: "Lamp" returns false above and is
    // still read back.
    EXPECT_STREQ(instance->getClassName(), c.name);
    // Selects the const overloads of the casts, which must return the same delegate as the others,
    // or null along with them.
    const IOrvObjectInstance* constant = instance;
    EXPECT_EQ(instance->asOrvObjectInstance() != nullptr, c.orvObject);
    EXPECT_EQ(instance->as3DPlantRef() != nullptr, c.plant);
    EXPECT_EQ(instance->asBBObjectInstance() != nullptr, c.billboard);
    EXPECT_EQ(instance->asObjectLightRef() != nullptr, c.light);
    EXPECT_EQ(constant->asOrvObjectInstance(), instance->asOrvObjectInstance());
    EXPECT_EQ(constant->as3DPlantRef(), instance->as3DPlantRef());
    EXPECT_EQ(constant->asBBObjectInstance(), instance->asBBObjectInstance());
    EXPECT_EQ(constant->asObjectLightRef(), instance->asObjectLightRef());
    if (c.orvObject) {
      // The delegate must lead back to the very instance that made it. The flag guards the call,
      // as the cast is null for the other classes.
      EXPECT_EQ(instance->asOrvObjectInstance()->getObjectInstance(), instance);
    }
    if (c.plant) {
      EXPECT_EQ(instance->as3DPlantRef()->getObjectInstance(), instance);
    }
    if (c.billboard) {
      EXPECT_EQ(instance->asBBObjectInstance()->getObjectInstance(), instance);
    }
    if (c.light) {
      EXPECT_EQ(instance->asObjectLightRef()->getObjectInstance(), instance);
    }
  }
  EXPECT_TRUE(feedback.texts().empty());
}

TEST_F(InstanceFixture, PlantReferenceKeepsItsValuesUntilTheClassChanges) {
  ASSERT_TRUE(instance->setClassName("3DPlant"));
  IOrv3DPlantRef* plant = instance->as3DPlantRef();
  EXPECT_FALSE(plant->getHeliodonAttached());
  EXPECT_EQ(plant->getColor(), -1);
  EXPECT_EQ(plant->getTime()->getMonth(), 1);
  plant->setHeliodonAttached(true);
  plant->setColor(3);
  // getTime gives access to the delegate's own time record, so this changes the plant reference
  // itself.
  plant->getTime()->setMonth(6);
  // Repeating the current name returns false because nothing new is made. The old delegate stays
  // in place, and pointers to it remain usable.
  EXPECT_FALSE(instance->setClassName("3DPlant"));
  ASSERT_EQ(instance->as3DPlantRef(), plant);
  EXPECT_TRUE(plant->getHeliodonAttached());
  EXPECT_EQ(plant->getColor(), 3);
  EXPECT_EQ(plant->getTime()->getMonth(), 6);
  // The plant delegate is given up here, so the local plant pointer is not used after this line.
  EXPECT_FALSE(instance->setClassName("ModelObject"));
  EXPECT_EQ(instance->as3DPlantRef(), nullptr);
  EXPECT_TRUE(instance->setClassName("3DPlant"));
  EXPECT_EQ(instance->as3DPlantRef()->getColor(), -1);  // a new delegate
}

TEST_F(InstanceFixture, ValuesAreStored) {
  instance->setName("Tree 1");
  // A null name is stored as an empty string. "Tree 1" is set first so that the default cannot
  // pass for the result.
  instance->setName(nullptr);
  EXPECT_STREQ(instance->getName(), "");
  instance->setTranslation({1, 2, 3});
  instance->setScale({2, 2, 2});
  instance->setBoundingBox({-5, -6, -7}, {5, 6, 7});
  const COrvVector corners[3] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  instance->setTriangleCoord(corners);
  instance->setTriangleCoord(nullptr);  // changes nothing
  instance->setTriangleId(42);
  instance->setCoordinatesLocked(true);
  expectVector(*instance->getTranslation(), 1, 2, 3, "translation");
  expectVector(*instance->getScale(), 2, 2, 2, "scale");
  COrvVector minimum, maximum;
  instance->getBoundingBox(minimum, maximum);
  expectVector(minimum, -5, -6, -7, "box minimum");
  expectVector(maximum, 5, 6, 7, "box maximum");
  expectVector(instance->getTriangleCoord()[2], 3, 0, 0, "corner 2");
  EXPECT_EQ(instance->getTriangleId(), 42);
  EXPECT_TRUE(instance->getCoordinatesLocked());
  // Locking the coordinates must leave the separate scale lock alone.
  EXPECT_FALSE(instance->getScaleLocked());
}

TEST_F(InstanceFixture, CopyTakesValuesClassDelegateAndData) {
  ASSERT_TRUE(instance->setClassName("3DPlant"));
  instance->setName("Palm");
  instance->setRotation({0, 0, 90});
  instance->as3DPlantRef()->setColor(7);
  instance->as3DPlantRef()->getTime()->setDay(20);
  TandrelXML::XIXMLElement* data = instance->getInstanceData();
  data->AddElement(data->GetKey("Kept"))->AddData("value");

  // copyFrom belongs to the concrete class, so both instances are downcast. The cast is unchecked
  // and relies on the collection creating this type.
  auto* target = static_cast<COrvObjectInstance*>(doc->getObjectInstances()->newOrvObject(-1));
  // Starts the target with a different delegate, so the copy has to remove the billboard as well
  // as make a plant reference.
  target->setClassName("Billboard");
  target->copyFrom(*static_cast<COrvObjectInstance*>(instance));
  EXPECT_STREQ(target->getName(), "Palm");
  EXPECT_STREQ(target->getClassName(), "3DPlant");
  // The identity is copied too: afterwards two instances in the same document carry the same
  // identifier.
  EXPECT_EQ(std::memcmp(target->getId(), instance->getId(), sizeof(COrvUUID)), 0);
  expectVector(*target->getRotation(), 0, 0, 90, "rotation");
  EXPECT_EQ(target->asBBObjectInstance(), nullptr);
  ASSERT_NE(target->as3DPlantRef(), nullptr);
  EXPECT_NE(target->as3DPlantRef(), instance->as3DPlantRef());
  // The copied delegate is a separate object whose back pointer names the target. Sharing the
  // source's delegate would leave it pointing at the wrong instance.
  EXPECT_EQ(target->as3DPlantRef()->getObjectInstance(), target);
  EXPECT_EQ(target->as3DPlantRef()->getColor(), 7);
  EXPECT_EQ(target->as3DPlantRef()->getTime()->getDay(), 20);
  TandrelXML::XIXMLElement* copied = target->getInstanceData();
  ASSERT_NE(copied, data);
  EXPECT_STREQ(copied->GetName(), "Instance.Data");
  // The key is looked up again through the copied element, and the child found there must carry
  // the text written to the source.
  TandrelXML::XIXMLElement* kept = copied->FindElement(copied->GetKey("Kept"));
  ASSERT_NE(kept, nullptr);
  EXPECT_STREQ(kept->GetData()->GetText(), "value");
}

TEST_F(InstanceFixture, PersistenceFailsThroughTheBoundary) {
  EXPECT_EQ(instance->putInXML(nullptr), nullptr);
  EXPECT_FALSE(instance->initWithXML(nullptr));
  // The failure reaches the caller as null or false and the cause goes to the feedback, one text
  // for each call in call order. The wording is compared exactly, including the class and method
  // name.
  EXPECT_EQ(feedback.texts(),
            (std::vector<std::string>{"Exception in COrvObjectInstance::putInXML : exception (pointer is NULL)",
                                      "Exception in COrvObjectInstance::initWithXML : exception (pointer is NULL)"}));
}
