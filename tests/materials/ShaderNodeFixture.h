// A document with one material whose factory makes the nodes under test.
#pragma once
#include <gtest/gtest.h>

#include "COrvR.h"
#include "RecordingFeedback.h"

namespace OrvTest {

struct ShaderNodeFixture : ::testing::Test {
  RecordingFeedback feedback;
  TdOrv::COrvMgr* document = nullptr;
  TdOrv::COrvProperty* material = nullptr;

  void SetUp() override {
    document = TdOrv::COrvMgr::createDocument(&feedback);
    ASSERT_NE(document, nullptr);
    material = document->getProperties()->newOrvObject(-1);
    ASSERT_NE(material, nullptr);
  }
  void TearDown() override {
    if (document) document->release();
  }
  TdOrv::TOrvRef<TdOrv::ITCENode> make(TdOrv::ENodeType type) { return material->getTCE()->createNode(type); }
  TdOrv::ITCENode* root() { return material->getTCE()->getRootNode()->getTCENode(); }
  // Hangs node under the root and copies this material into a new one;
  // returns the copy's top node (null when the copy failed).
  TdOrv::ITCENode* copyThroughMaterial(TdOrv::ITCENode* node) {
    root()->setChild(0, node);
    TdOrv::COrvProperty* other = document->getProperties()->newOrvObject(-1);
    if (!other || !other->loadFrom(*material)) return nullptr;
    return other->getTCE()->getRootNode()->getTCENode()->getChild(0);
  }
};

} // namespace OrvTest
