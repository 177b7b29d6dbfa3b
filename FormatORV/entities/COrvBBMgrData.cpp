/*
 * Copies a billboard entry and carries it to and from a "Billboard" element. Property and quad
 * values travel as hexadecimal text through formatHex and scanHex, the texture through its own
 * writeXML and readXML, and the billboard's fields are handled here directly under "Bb.Info".
 * putInXML and initWithXML run the work inside guarded, while the functions below them simply
 * raise. Writer and reader rely on the same element names and label table, so they have to be
 * changed together.
 */
#include "COrvBBMgrData.h"

#include <cstdio>

#include "Boundary.h"
#include "CXMLCursor.h"
#include "OrvRaise.h"
#include "OrvTreeOps.h"

namespace TdOrv {

// The members after mParent are built with document(), which reads mParent; it has to stay
// declared before them.
COrvBBMgrData::COrvBBMgrData(CBaseObjectMgr* parent)
    : mParent(parent), mBillboard(document()), mQuads(document()), mTexture(document()) {}

void COrvBBMgrData::copyFrom(const COrvBBMgrData& other) {
  if (&other == this) return;
  mBillboard.copyFrom(other.mBillboard);
  while (mQuads.count() > 0) mQuads.removeObject(-1);
  for (int i = 0; i < other.mQuads.count(); ++i) mQuads.append()->copyFrom(*other.mQuads.item(i));
  mProperty = other.mProperty;
  copyTexture(other.mTexture);
}

// Through the setters, so the texture keeps reporting to this entry's document.
void COrvBBMgrData::copyTexture(const COrvTexture& source) {
  mTexture.setURL(source.getURL());
  mTexture.setOrigin(*source.getOrigin());
  mTexture.setXAxis(*source.getXAxis());
  mTexture.setYAxis(*source.getYAxis());
  mTexture.setWidth(source.getWidth());
  mTexture.setHeight(source.getHeight());
  mTexture.setCutOut1Used(source.getCutOut1Used());
  mTexture.setCutOut1(*source.getCutOut1());
  mTexture.setCutOut2Used(source.getCutOut2Used());
  mTexture.setCutOut2(*source.getCutOut2());
  mTexture.setCutSet(source.getCutSet());
}

namespace {

// A 32-bit value as eight uppercase hexadecimal digits.
void formatHex(int value, char (&text)[9]) {
  // The cast lets a negative value print as its bit pattern: 255 gives 000000FF and -1 gives
  // FFFFFFFF. Eight digits and the terminator fill the nine characters.
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(value));
}

// Exactly one hexadecimal number; a plain error without text otherwise.
int scanHex(const char* text) {
  if (!text) raiseNullPointer(nullptr);
  unsigned value = 0;
  if (std::sscanf(text, "%8X", &value) != 1) raiseError(nullptr);
  // Turns the bit pattern back into a signed value, FFFFFFFF into -1, as the counterpart of
  // formatHex.
  return static_cast<int>(value);
}

} // namespace

TandrelXML::XIXMLElement* COrvBBMgrData::writeXML(TandrelXML::XIXMLElement* parent) const {
  CXMLCursor out(document(), addChild(parent, "Billboard"));
  char hex[9];
  CXMLCursor info = out.at(out.add("Mgr.Info"));
  formatHex(mProperty, hex);
  info.element()->AddAttribute(info.key("Property"), hex);
  CXMLCursor quads = info.at(info.add("Quads"));
  for (int i = 0; i < mQuads.count(); ++i) {
    const COrvQuad& quad = *mQuads.item(i);
    CXMLCursor item = quads.at(quads.add("Quad"));
    formatHex(quad.getValue(), hex);
    item.element()->AddData(hex);
    const COrvVector* corners = quad.getTriangle();
    const COrvVector triangle[3] = {corners[0], corners[1], corners[2]};
    item.putTriangle("Triangle", triangle);
  }
  mTexture.writeXML(out.element());
  CXMLCursor bb = out.at(out.add("Bb.Info"));
  // names() has no const form; the cast serves reading only, and the list isn't changed here.
  const auto& names = const_cast<COrvBillboard&>(mBillboard).names();
  // Without names no "Names" element is written; readXML takes its absence as an empty list.
  if (names.count() > 0) {
    CXMLCursor list = bb.at(bb.add("Names"));
    for (int i = 0; i < names.count(); ++i) {
      char letters[3];
      CXMLCursor::languageLetters(names.item(i)->getLanguage(), letters);
      // Each name becomes one attribute with the language's letters as its key, so readXML gets
      // the language back from the attribute's name.
      list.element()->AddAttribute(list.key(letters), names.item(i)->getName());
    }
  }
  CXMLCursor behavior = bb.at(bb.add("Behavior"));
  behavior.putLabel("Kind", mBillboard.getKind(), Labels::kBillboardBehaviorKind);
  bb.putInt("NbFaces", mBillboard.getNbFaces());
  bb.putBool("Animate", mBillboard.getAnimate());
  bb.putDouble("Scale", mBillboard.getScale());
  bb.putVector("Normal", *mBillboard.getNormal());
  return out.element();
}

void COrvBBMgrData::readXML(TandrelXML::XIXMLElement* element) {
  CXMLCursor in(document(), element);
  CXMLCursor info = in.at(in.require("Mgr.Info"));
  mProperty = scanHex(info.requireAttribute("Property")->GetValue());
  TandrelXML::XIXMLElement* quads = info.require("Quads");
  for (TandrelXML::XIXMLElement* item = findChild(quads, "Quad"); item; item = item->GetNextSameName()) {
    CXMLCursor at = in.at(item);
    // Value and triangle are both read before the quad is appended, so a failure in either adds no
    // half-filled quad.
    const int value = scanHex(CXMLCursor::textOf(item));
    COrvVector triangle[3];
    at.getTriangle("Triangle", triangle);
    COrvQuad& quad = *mQuads.append();
    quad.setValue(value);
    quad.setTriangle(triangle);
  }
  mTexture.readXML(in.require("Texture"));
  TandrelXML::XIXMLElement* bbInfo = in.find("Bb.Info");
  // Without "Bb.Info" the billboard keeps all its values, names included; property, quads and
  // texture have been read by then.
  if (!bbInfo) return;
  CXMLCursor bb = in.at(bbInfo);
  auto& names = mBillboard.names();
  while (names.count() > 0) names.removeObject(-1);
  if (TandrelXML::XIXMLElement* list = bb.find("Names"))
    for (TandrelXML::XIXMLAttribute* name = list->GetFirstAttribute(); name; name = name->GetNext()) {
      COrvBillboard::COrvBBName& added = *names.append();
      added.setLanguage(CXMLCursor::languageOf(name->GetName()));
      added.setName(name->GetValue());
    }
  mBillboard.setKind(bb.at(bb.require("Behavior")).getLabel("Kind", Labels::kBillboardBehaviorKind));
  mBillboard.setNbFaces(bb.getInt("NbFaces"));
  mBillboard.setAnimate(bb.getBool("Animate"));
  mBillboard.setScale(bb.getDouble("Scale"));
  mBillboard.setNormal(bb.getVector("Normal"));
}

TandrelXML::XIXMLElement* COrvBBMgrData::putInXML(TandrelXML::XIXMLElement* parent) {
  return guarded<TandrelXML::XIXMLElement*>(document(), "IOrvBBMgrData::putInXML", nullptr, [&] {
    if (!parent) raiseNullPointer(nullptr);
    return writeXML(parent);
  });
}

bool COrvBBMgrData::initWithXML(TandrelXML::XIXMLElement* element) {
  return guarded(document(), "IOrvBBMgrData::initWithXML", false, [&] {
    // Checked inside the guard, so a null element is handled the same way as a failure in readXML.
    // The element is the "Billboard" itself, not its parent.
    if (!element) raiseNullPointer(nullptr);
    readXML(element);
    return true;
  });
}

} // namespace TdOrv
