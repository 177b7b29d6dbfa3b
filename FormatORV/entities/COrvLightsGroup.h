// A group of lights: a named identifier that lights, views and object
// definitions refer to.
#pragma once
#include <string>

#include "CBaseObjectMgr.h"
#include "CXMLCursor.h"
#include "IOrvLightsGroup.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvLightsGroup : public TOrvFrontier<IOrvLightsGroup> {
public:
  explicit COrvLightsGroup(CBaseObjectMgr* parent);
  // Asked from the parent on each call rather than stored; null when the group has no parent.
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;
  // Points at the member, so it shows the new value after setID().
  const COrvUUID* getID() const override { return &mID; }
  void setID(const COrvUUID& id) override { mID = id; }
  const char* getName() const override { return mName.c_str(); }
  // Null becomes an empty name. Setting a name can invalidate a pointer obtained earlier from
  // getName().
  void setName(const char* name) override { mName = name ? name : ""; }
  int getUIValue() const override { return mUIValue; }
  void setUIValue(int value) override { mUIValue = value; }

  // Adds a "Lights.Group" element under the cursor's element; raises on failure.
  TandrelXML::XIXMLElement* writeXML(CXMLCursor parent) const;
  // Reads name and identifier (required) and the UI value (optional).
  void readXML(const CXMLCursor& element);

private:
  // Not owned; it has to outlive the group, as document() goes through it.
  CBaseObjectMgr* mParent;
  COrvUUID mID;
  std::string mName;
  int mUIValue = 0;
};

} // namespace TdOrv
