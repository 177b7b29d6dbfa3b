// A billboard entry of the document's billboard collection: the billboard,
// its quads, a property value and the texture it shows.
#pragma once
#include "CBaseObjectMgr.h"
#include "COrvBillboard.h"
#include "COrvQuad.h"
#include "COrvTexture.h"
#include "IOrvBBMgrData.h"
#include "TObjectMgr.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvBBMgrData final : public TOrvFrontier<IOrvBBMgrData> {
public:
  explicit COrvBBMgrData(CBaseObjectMgr* parent);
  COrvBBMgrData(const COrvBBMgrData&) = delete;
  COrvBBMgrData& operator=(const COrvBBMgrData&) = delete;
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

  IOrvBillboard* getBillboard() override { return &mBillboard; }
  const IOrvBillboard* getBillboard() const override { return &mBillboard; }
  TOrvObjectMgr<IOrvQuad>* getQuads() override { return &mQuads; }
  const TOrvObjectMgr<IOrvQuad>* getQuads() const override { return &mQuads; }
  int getProperty() const override { return mProperty; }
  void setProperty(int property) override { mProperty = property; }
  IOrvTexture* getTexture() override { return &mTexture; }
  const IOrvTexture* getTexture() const override { return &mTexture; }
  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;

  COrvBillboard& billboard() { return mBillboard; }
  TObjectMgr<COrvQuad, IOrvQuad>& quads() { return mQuads; }
  COrvTexture& texture() { return mTexture; }
  // Takes the other entry's billboard, quads, property and texture; raises
  // when an element can't be made.
  void copyFrom(const COrvBBMgrData& other);

  // Adds "Billboard" under parent and returns it; raises on failure.
  TandrelXML::XIXMLElement* writeXML(TandrelXML::XIXMLElement* parent) const;
  // Reads a "Billboard" element; raises on a missing required item.
  void readXML(TandrelXML::XIXMLElement* element);

private:
  void copyTexture(const COrvTexture& source);

  CBaseObjectMgr* mParent;
  COrvBillboard mBillboard;
  TObjectMgr<COrvQuad, IOrvQuad> mQuads;
  int mProperty = 0;
  COrvTexture mTexture;
};

} // namespace TdOrv
