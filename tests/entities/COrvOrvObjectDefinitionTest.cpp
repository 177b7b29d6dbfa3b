// The document's object definition: defaults, the delegates its class name
// makes, its data tree and its persistence, refused cleanly in this build.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "COrvR.h"
#include "OrvPlatform.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Each test reads and changes the single object definition that a new document already contains,
// so nothing has to be created first. Setting the definition's class name makes, keeps or drops a
// plant or light delegate, and the tests follow delegate pointers and values through these
// switches. The fixture owns the document, whose release ends the use of the definition and
// everything reached through it. The last test manages its own documents because it replaces the
// identifier generator that document creation depends on.
struct DefinitionFixture : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  IOrvOrvObjectDefinition* definition = doc ? doc->getObjectDefinition() : nullptr;
  void SetUp() override { ASSERT_NE(definition, nullptr); }
  void TearDown() override {
    if (doc) doc->release();
  }
};

// Takes a pointer because the definition's getters return one. A null ends only this helper, not
// the calling test, since a fatal assertion returns from the function it stands in.
void expectVector(const COrvVector* v, double x, double y, double z, const char* what) {
  ASSERT_NE(v, nullptr) << what;
  EXPECT_EQ(v->x, x) << what;
  EXPECT_EQ(v->y, y) << what;
  EXPECT_EQ(v->z, z) << what;
}

bool isNull(const COrvUUID* id) {
  static const COrvUUID zero{};
  return std::memcmp(id, &zero, sizeof zero) == 0;
}

} // namespace

TEST_F(DefinitionFixture, NewDefinitionHasItsDefaults) {
  EXPECT_FALSE(isNull(definition->getId()));
  EXPECT_STREQ(definition->getName()->getText(), "");
  EXPECT_STREQ(definition->getClassName(), "");
  expectVector(definition->getAnchor(), 0, 0, 0, "anchor");
  expectVector(definition->getUp(), 0, 0, 1, "up");
  expectVector(definition->getModelRotation(), 0, 0, 0, "model rotation");
  expectVector(definition->getModelPosition(), 0, 0, 0, "model position");
  EXPECT_EQ(definition->getPlacement(), 1);
  EXPECT_EQ(definition->getInitialAngle(), 0.0);
  EXPECT_EQ(definition->getModelOrigin(), 0);
  EXPECT_EQ(definition->getUIValue(), -1);
  EXPECT_TRUE(isNull(definition->getLightGroupId()));
  const COrvMatrix* matrix = definition->getModelRotationMatrix();
  // Expects the identity matrix: in a 4 by 4 array the indices divisible by 5, which are 0, 5, 10
  // and 15, are the diagonal and hold 1, and the others hold 0.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(matrix->m[i], i % 5 == 0 ? 1.0 : 0.0) << i;
  // The collections and the multilingual texts exist from the start and are empty, so callers can
  // use them without creating them.
  EXPECT_EQ(definition->getProperties()->getNbObjects(), 0);
  EXPECT_EQ(definition->getDescription1()->getNbLanguages(), 0);
  EXPECT_EQ(definition->getDescription2()->getNbLanguages(), 0);
  EXPECT_EQ(definition->getComment()->getNbLanguages(), 0);
  EXPECT_EQ(definition->as3DPlant(), nullptr);
  EXPECT_EQ(definition->asObjectLight(), nullptr);
  EXPECT_TRUE(feedback.texts().empty());
}

TEST_F(DefinitionFixture, DataTreeHoldsAnEmptyInstanceData) {
  TandrelXML::XIXMLElement* data = definition->getObjectData();
  ASSERT_NE(data, nullptr);
  EXPECT_STREQ(data->GetName(), "Object.Data");
  // The only child is the instance data checked below, which exists before any class name is set.
  EXPECT_EQ(data->CountElements(), 1);
  TandrelXML::XIXMLElement* instanceData = definition->getInstanceData();
  ASSERT_NE(instanceData, nullptr);
  EXPECT_STREQ(instanceData->GetName(), "Instance.Data");
  // The instance data is not a separate tree: it hangs inside the object data, so a change to one
  // is visible through the other.
  EXPECT_EQ(instanceData->AsNode()->GetParent(), data);
  EXPECT_EQ(instanceData->GetFirstChild(), nullptr);
  const IOrvOrvObjectDefinition* constant = definition;
  // The const getters must return the same elements, not copies of them.
  EXPECT_EQ(constant->getInstanceData(), instanceData);
  EXPECT_EQ(constant->getObjectData(), data);
}

// The steps build on each other: make a plant, repeat its name, switch to a light, then use names
// that have no delegate.
TEST_F(DefinitionFixture, ClassNameMakesAndReplacesTheDelegate) {
  EXPECT_TRUE(definition->setClassName("3DPlant"));
  IOrv3DPlant* plant = definition->as3DPlant();
  ASSERT_NE(plant, nullptr);
  EXPECT_EQ(definition->asObjectLight(), nullptr);
  EXPECT_EQ(plant->getObjectDefinition(), definition);
  EXPECT_EQ(plant->getPlantType(), 0);
  plant->setPlantType(5);
  // Puts an entry into the delegate's own list, so the repeated class name can be shown to keep
  // nested contents as well as plain values.
  plant->getPlantSetups()->newOrvObject(-1);

  // The current class again keeps the delegate and its values.
  EXPECT_FALSE(definition->setClassName("3DPlant"));
  EXPECT_EQ(definition->as3DPlant(), plant);
  EXPECT_EQ(plant->getPlantType(), 5);
  EXPECT_EQ(plant->getPlantSetups()->getNbObjects(), 1);

  EXPECT_TRUE(definition->setClassName("LightObject"));
  // Only one delegate exists at a time. The local plant pointer is not used after the switch.
  EXPECT_EQ(definition->as3DPlant(), nullptr);
  IOrvObjectLight* light = definition->asObjectLight();
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->getObjectDefinition(), definition);
  EXPECT_STREQ(definition->getClassName(), "LightObject");

  // The first name has to drop the light delegate. "3dplant" shows that names are matched with
  // case, because "3DPlant" would make a plant. Each name is stored although the call returns
  // false.
  for (const char* other : {"ModelObject", "", "3dplant"}) {
    SCOPED_TRACE(other);
    EXPECT_FALSE(definition->setClassName(other));
    EXPECT_STREQ(definition->getClassName(), other);
    EXPECT_EQ(definition->as3DPlant(), nullptr);
    EXPECT_EQ(definition->asObjectLight(), nullptr);
  }
  EXPECT_FALSE(definition->setClassName(nullptr));  // "" again
  // Must be harmless without a delegate, and the check below confirms that it reports nothing.
  definition->updateData();                          // no delegate: nothing to do
  EXPECT_TRUE(feedback.texts().empty());
}

TEST_F(DefinitionFixture, PlantSetUpDefaultsAndValues) {
  ASSERT_TRUE(definition->setClassName("3DPlant"));
  TOrvObjectMgr<IOrv3DPlant::IPlantSetUp>* setups = definition->as3DPlant()->getPlantSetups();
  IOrv3DPlant::IPlantSetUp* first = setups->newOrvObject(-1);
  IOrv3DPlant::IPlantSetUp* second = setups->newOrvObject(-1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->getColor(), -1);
  EXPECT_FALSE(isNull(first->getId()));
  // Each setup gets an identity of its own when it is created.
  EXPECT_NE(std::memcmp(first->getId(), second->getId(), sizeof(COrvUUID)), 0);
  EXPECT_EQ(first->getStartTime()->getMonth(), 1);
  EXPECT_EQ(first->getEndTime()->getDay(), 1);
  // Color and end time are changed on the first setup only, through the live record that
  // getEndTime returns.
  first->setColor(8);
  first->getEndTime()->setMonth(13);  // clipped by the time record
  EXPECT_EQ(first->getColor(), 8);
  EXPECT_EQ(first->getEndTime()->getMonth(), 12);
  // Turns the order first, second into second, first. The object itself changes position, so a
  // pointer held from before the move stays valid.
  setups->moveObject(0, 1);
  EXPECT_EQ(setups->getOrvObject(1), first);
}

TEST_F(DefinitionFixture, ValuesAreStored) {
  definition->getName()->setText("Oak");
  definition->setAnchor({1, 2, 3});
  definition->setPlacement(0);
  definition->setUp({0, 1, 0});
  definition->setInitialAngle(45.5);
  definition->setModelOrigin(3);
  definition->setUIValue(7);
  // Starts as all zeros, unlike the identity matrix of a new definition. Reading 0 at index 0 and
  // 2.5 at index 3 later proves that the whole matrix was replaced.
  COrvMatrix matrix{};
  matrix.m[3] = 2.5;
  definition->setModelRotationMatrix(matrix);
  // The other fields of the identifier stay zero, and only data1 is compared later.
  COrvUUID group{};
  group.data1 = 0x1234;
  definition->setLightGroupId(group);
  EXPECT_STREQ(definition->getName()->getText(), "Oak");
  expectVector(definition->getAnchor(), 1, 2, 3, "anchor");
  EXPECT_EQ(definition->getPlacement(), 0);
  expectVector(definition->getUp(), 0, 1, 0, "up");
  EXPECT_EQ(definition->getInitialAngle(), 45.5);
  EXPECT_EQ(definition->getModelOrigin(), 3);
  EXPECT_EQ(definition->getUIValue(), 7);
  EXPECT_EQ(definition->getModelRotationMatrix()->m[3], 2.5);
  EXPECT_EQ(definition->getModelRotationMatrix()->m[0], 0.0);
  EXPECT_EQ(definition->getLightGroupId()->data1, 0x1234u);
  // The entry goes into the list of the definition. The document has a list of the same type,
  // which must stay empty.
  COrvProperty* material = definition->getProperties()->newOrvObject(-1);
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(definition->getProperties()->getNbObjects(), 1);
  EXPECT_EQ(doc->getProperties()->getNbObjects(), 0);  // the definition's own list
}

TEST_F(DefinitionFixture, PersistenceFailsThroughTheBoundary) {
  EXPECT_EQ(definition->putInXML(nullptr), nullptr);
  EXPECT_FALSE(definition->initWithXML(nullptr));
  EXPECT_EQ(feedback.texts(),
            (std::vector<std::string>{
                "Exception in COrvOrvObjectDefinition::putInXML : exception (pointer is NULL)",
                "Exception in COrvOrvObjectDefinition::initWithXML : exception (pointer is NULL)"}));
  // A failed load leaves the existing data tree in place, with its one child.
  EXPECT_EQ(definition->getObjectData()->CountElements(), 1);
}

// A system that can't make identifiers still gives a document; its empty
// definition has no identity, and new instances are refused with a message.
TEST(COrvOrvObjectDefinition, FailingGeneratorFailsTheDocumentAndItsInstances) {
  // The generator is set through a static call and not on a document, so it affects whatever is
  // created until it is set back. With one that returns false, createDocument gives null.
  Platform::setGuidGenerator([](unsigned char*) { return false; });
  RecordingFeedback feedback;
  EXPECT_EQ(COrvMgr::createDocument(&feedback), nullptr) << "the definition cannot get its identity";
  // Null brings back working identifiers, as the second document shows. It is set before the
  // remaining checks so that nothing later runs with the failing generator.
  Platform::setGuidGenerator(nullptr);
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{"Can't create UUID"});
  // The message comes without a document, because creation did not succeed.
  EXPECT_EQ(feedback.messages[0].document, nullptr);
  // The next comparison covers the complete list of texts, so the earlier message has to go first.
  feedback.clear();
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  ASSERT_NE(doc, nullptr);
  EXPECT_FALSE(isNull(doc->getObjectDefinition()->getId()));
  // This time the generator fails only after the document exists, so just the new instance is
  // refused, with a null result and a message.
  Platform::setGuidGenerator([](unsigned char*) { return false; });
  EXPECT_EQ(doc->getObjectInstances()->newOrvObject(-1), nullptr);
  Platform::setGuidGenerator(nullptr);
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{"newOrvObject: Can't allocate object"});
  // The refusal does no lasting harm: the same collection creates instances again once identifiers
  // can be made.
  EXPECT_NE(doc->getObjectInstances()->newOrvObject(-1), nullptr);
  doc->release();
}
