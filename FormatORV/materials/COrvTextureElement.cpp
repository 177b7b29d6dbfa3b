// The "Texture" element of a billboard entry.
#include "COrvTexture.h"
#include "CXMLCursor.h"
#include "OrvTreeOps.h"

namespace TdOrv {

TandrelXML::XIXMLElement* COrvTexture::writeXML(TandrelXML::XIXMLElement* parent) const {
  CXMLCursor out(mDocument, addChild(parent, "Texture"));
  out.putText("URL", mURL.c_str());
  out.putVector("Origin", mOrigin);
  out.putVector("X.Axis", mXAxis);
  out.putVector("Y.Axis", mYAxis);
  out.putDouble("Width", mWidth);
  out.putDouble("Height", mHeight);
  // No separate flag is written: the presence of the colour element is the flag, and readXML takes
  // it back from the result of findColor. The colour of an unused cut-out is therefore lost on a
  // round trip.
  if (mCutOut1Used) out.putColor("CutOut1", mCutOut1);
  if (mCutOut2Used) out.putColor("CutOut2", mCutOut2);
  out.putBool("CutSet", mCutSet);
  return out.element();
}

void COrvTexture::readXML(TandrelXML::XIXMLElement* element) {
  CXMLCursor in(mDocument, element);
  const std::string url = in.getTextOrEmpty("URL");
  const COrvVector origin = in.getVector("Origin");
  const COrvVector xAxis = in.getVector("X.Axis");
  const COrvVector yAxis = in.getVector("Y.Axis");
  const double width = in.getDouble("Width");
  const double height = in.getDouble("Height");
  // Seeded with the current colours, so a colour that the lookup does not fill in keeps its former
  // value when it is stored back below, while its used flag becomes false.
  COrvColor cutOut1 = mCutOut1, cutOut2 = mCutOut2;
  const bool cutOut1Used = in.findColor("CutOut1", cutOut1);
  const bool cutOut2Used = in.findColor("CutOut2", cutOut2);
  mURL = url;
  mOrigin = origin;
  mXAxis = xAxis;
  mYAxis = yAxis;
  mWidth = width;
  mHeight = height;
  mCutOut1Used = cutOut1Used;
  mCutOut1 = cutOut1;
  mCutOut2Used = cutOut2Used;
  mCutOut2 = cutOut2;
  mCutSet = in.getBool("CutSet");
}

} // namespace TdOrv
