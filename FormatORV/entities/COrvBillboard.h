// The billboard record of a billboard entry: its names in several languages,
// how it faces the viewer, its faces, animation, scale and normal.
#pragma once
#include <string>

#include "IDocument.h"
#include "IOrvBillboard.h"
#include "TObjectMgr.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvBillboard final : public TOrvFrontier<IOrvBillboard> {
public:
  // A name of the billboard in one language.
  class COrvBBName final : public IOrvBBName {
  public:
    int getLanguage() const override { return mLanguage; }
    void setLanguage(int language) override { mLanguage = language; }
    const char* getName() const override { return mName.c_str(); }
    void setName(const char* name) override { mName = name ? name : ""; }

  private:
    int mLanguage = 0;
    std::string mName;
  };

  explicit COrvBillboard(IDocument* document);
  COrvBillboard(const COrvBillboard&) = delete;
  COrvBillboard& operator=(const COrvBillboard&) = delete;

  TOrvObjectMgr<IOrvBBName>* getNames() override { return &mNames; }
  const TOrvObjectMgr<IOrvBBName>* getNames() const override { return &mNames; }
  int getKind() const override { return mKind; }
  void setKind(int kind) override { mKind = kind; }
  int getNbFaces() const override { return mNbFaces; }
  void setNbFaces(int count) override { mNbFaces = count; }
  bool getAnimate() const override { return mAnimate; }
  void setAnimate(bool animate) override { mAnimate = animate; }
  double getScale() const override { return mScale; }
  void setScale(double scale) override { mScale = scale; }
  const COrvVector* getNormal() const override { return &mNormal; }
  void setNormal(const COrvVector& normal) override { mNormal = normal; }

  TObjectMgr<COrvBBName, IOrvBBName>& names() { return mNames; }
  // Takes every value and a copy of the other billboard's names; raises when
  // a name can't be made.
  void copyFrom(const COrvBillboard& other);

private:
  TObjectMgr<COrvBBName, IOrvBBName> mNames;
  int mKind = 1;
  int mNbFaces = 0;
  bool mAnimate = false;
  double mScale = 1.0;
  COrvVector mNormal{0.0, 1.0, 0.0};
};

} // namespace TdOrv
