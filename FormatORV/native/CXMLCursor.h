// A current element of a native document tree, with the encoders and decoders
// of every value kind the format carries and the three structural operations
// of the element writers (add, replace, get-or-create).
//
// A property named N is written under the current element: most kinds as a
// child element N, labels and identifiers as an attribute N of the current
// element. Writing always adds. Readers raise when a required item is
// missing (null-pointer error without text), when a scan does not convert
// exactly one item (plain error without text), and with the texts of the
// label and identifier decoders. The find... readers take an optional
// property: false when its element (or attribute) is absent, the value then
// untouched; a present one is read with the same rules as a required one.
//
// Numbers are formatted and scanned in the "C" locale whatever the client's
// locale, so that a document always has a point as decimal separator.
#pragma once
#include <memory>
#include <vector>

#include "IDocument.h"
#include "IOrvString.h"
#include "OrvLabels.h"
#include "OrvTypes.h"
#include "TandrelXML.h"

namespace TdOrv {

class COrvTime;
class COrvPlace;

class CXMLCursor {
public:
  // The document gives the axis rule and the read conversion of 3D vectors;
  // without one, vectors are written and read unchanged.
  CXMLCursor(IDocument* document, TandrelXML::XIXMLElement* element);

  TandrelXML::XIXMLElement* element() const { return mElement; }
  IDocument* document() const { return mDocument; }
  // A cursor on another element of the same document.
  CXMLCursor at(TandrelXML::XIXMLElement* element) const { return CXMLCursor(mDocument, element); }
  // A cursor on the same element whose lookups of child elements go through
  // a list of the children made once (see CXMLChildIndex): for readers of
  // elements with many children. The element must not change while it is used.
  CXMLCursor indexed() const;
  const TandrelXML::XMLKey& key(const char* name) const;

  // Structure.
  // A new child element after any existing ones.
  TandrelXML::XIXMLElement* add(const char* name);
  // Deletes every child element with the name, then adds one (at the end).
  TandrelXML::XIXMLElement* replace(const char* name);
  // The first child element with the name, or a new one at the end.
  TandrelXML::XIXMLElement* getOrCreate(const char* name);
  // The first child element with the name, or null.
  TandrelXML::XIXMLElement* find(const char* name) const;
  // The first child element with the name; null-pointer error when there is none.
  TandrelXML::XIXMLElement* require(const char* name) const;
  bool has(const char* name) const { return find(name) != nullptr; }
  // Deletes the first child element with the name; false when there is none.
  bool removeFirst(const char* name);
  // Deletes every child element with the name.
  void removeAll(const char* name);
  TandrelXML::XIXMLAttribute* findAttribute(const char* name) const;
  TandrelXML::XIXMLAttribute* requireAttribute(const char* name) const;

  // Boolean: an empty element N when true, nothing when false; read by presence.
  TandrelXML::XIXMLElement* putBool(const char* name, bool value);
  bool getBool(const char* name) const { return has(name); }

  // Integer: element N with the text "%d".
  TandrelXML::XIXMLElement* putInt(const char* name, int value);
  int getInt(const char* name) const;
  bool findInt(const char* name, int& value) const;

  // Double: element N with the text "%lf" (six decimals).
  TandrelXML::XIXMLElement* putDouble(const char* name, double value);
  double getDouble(const char* name) const;
  bool findDouble(const char* name, double& value) const;

  // Text: element N holding the text (empty or none gives <N></N>).
  TandrelXML::XIXMLElement* putText(const char* name, const char* text);
  // Element and text required.
  const char* getText(const char* name) const;
  // Element required; a missing text reads as "".
  const char* getTextOrEmpty(const char* name) const;
  // Optional element; when present its text is required.
  bool findText(const char* name, const char*& text) const;
  // The text of an element's data node, or null when it has none.
  static const char* textOf(TandrelXML::XIXMLElement* element);

  // Single-language string: element N with the attribute "en".
  TandrelXML::XIXMLElement* putString(const char* name, const char* text);
  const char* getString(const char* name) const;
  bool findString(const char* name, const char*& text) const;

  // Multi-language string: element N with one attribute per language, named by
  // the two letters of the language, in the string's order. Reading replaces
  // the string's entries by the element's attributes.
  TandrelXML::XIXMLElement* putStrings(const char* name, IOrvString& string);
  void getStrings(const char* name, IOrvString& string) const;
  bool findStrings(const char* name, IOrvString& string) const;
  // The language named by the first two characters of an attribute name.
  static int languageOf(const char* name);
  // The two letters naming a language; "Invalid language code (%d)" when
  // the value is not two letters.
  static void languageLetters(int language, char (&letters)[3]);

  // Label: attribute N of the current element with the value's label.
  void putLabel(const char* name, int value, const OrvLabel* table);
  int getLabel(const char* name, const OrvLabel* table) const;

  // Identifier: attribute N with 32 uppercase hexadecimal digits, the bytes
  // in storage order.
  void putUUID(const char* name, const COrvUUID& id);
  COrvUUID getUUID(const char* name) const;
  bool findUUID(const char* name, COrvUUID& id) const;
  static void formatUUID(const COrvUUID& id, char (&text)[33]);
  // The first 32 characters, two per byte, digits of either case;
  // "Invalid hex value" for any other character (a short text included).
  static COrvUUID scanUUID(const char* text);

  // Identifier list: element N (replaced) with one attribute "UUID" per
  // identifier. Reading takes the first "UUID" attribute and every attribute
  // after it, whatever its name.
  TandrelXML::XIXMLElement* putUUIDList(const char* name, const std::vector<COrvUUID>& ids);
  std::vector<COrvUUID> getUUIDList(const char* name) const;

  // Colour: element N with the attributes R, G, B ("%ld"); older files carry
  // the child elements Red, Green, Blue ("%d"). Each value keeps its low byte;
  // the pad byte reads as 0.
  TandrelXML::XIXMLElement* putColor(const char* name, const COrvColor& color);
  COrvColor getColor(const char* name) const;
  bool findColor(const char* name, COrvColor& color) const;

  // 3D vector: element N with X, Y, Z ("%lf"). With the document's legacy
  // axes, y and z are exchanged when writing; every vector read passes
  // through the document's convertRead.
  TandrelXML::XIXMLElement* putVector(const char* name, const COrvVector& vector);
  COrvVector getVector(const char* name) const;
  bool findVector(const char* name, COrvVector& vector) const;

  // The colour and the 3D vector held by an element itself (one item of a
  // list of same-named elements), with the rules above.
  COrvColor colorOf(TandrelXML::XIXMLElement* element) const;
  COrvVector vectorOf(TandrelXML::XIXMLElement* element) const;

  // 2D vector: element N with X, Y ("%lf"), no axis rule.
  TandrelXML::XIXMLElement* putVector2D(const char* name, const COrvVector2D& vector);
  COrvVector2D getVector2D(const char* name) const;
  static COrvVector2D vector2DOf(TandrelXML::XIXMLElement* element);

  // Triangle: element N with the 3D vectors Pt.0, Pt.1, Pt.2.
  TandrelXML::XIXMLElement* putTriangle(const char* name, const COrvVector (&points)[3]);
  void getTriangle(const char* name, COrvVector (&points)[3]) const;

  // Matrix: element N with four Line elements, one per row, each with the
  // attribute Index and the text "%lf, %lf, %lf, %lf". Reading takes the first
  // four Line children in order (fewer: null-pointer error; a line that does
  // not scan to four numbers: assertion error without text).
  TandrelXML::XIXMLElement* putMatrix(const char* name, const COrvMatrix& matrix);
  COrvMatrix getMatrix(const char* name) const;

  // Date: element N with the integers Month, Day, Hour, Minute, Year; Year is
  // read only when present.
  TandrelXML::XIXMLElement* putTime(const char* name, const COrvTime& time);
  void getTime(const char* name, COrvTime& time) const;

  // Place: element N with the integers Longitude, Latitude, TimeZone and the
  // boolean Daylight.
  TandrelXML::XIXMLElement* putPlace(const char* name, const COrvPlace& place);
  void getPlace(const char* name, COrvPlace& place) const;

  // Float list: element N with the attribute Length ("%ld") and one Float
  // (double encoding) per value. Reading needs at least Length Float children.
  TandrelXML::XIXMLElement* putFloats(const char* name, const float* values, int count);
  std::vector<float> getFloats(const char* name) const;

private:
  IDocument* mDocument;
  TandrelXML::XIXMLElement* mElement;
  std::shared_ptr<const class CXMLChildIndex> mIndex;
};

} // namespace TdOrv
