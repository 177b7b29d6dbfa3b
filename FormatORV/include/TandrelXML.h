// The XML toolkit's node interfaces: what a client receives when the library
// hands it a piece of a document tree (application data, custom shader node
// data, renderer information).
//
// A tree is made of elements, attributes, data nodes (text, or CDATA written
// by a provider object), comments, processing instructions and document-type
// declarations. Names of elements, attributes and document types are keys:
// pointers to the copy of the name interned in the tree's key table, obtained
// with GetKey. Two names are the same exactly when their keys are equal, and a
// key of one tree means nothing in another. Values and texts are byte strings
// copied into the nodes; the toolkit never converts character sets.
//
// Nodes are created only through an element's Add... operations and belong to
// the element that holds them; destroy a node with Delete, never with delete
// on a node still in a tree that you do not own. Failures are std::runtime_error.
#pragma once

namespace TandrelXML {

// A key: the interned copy of a name. Passed and returned by reference.
typedef const char* XMLKey;

class XCXMLWriter;
class XIXMLNode;
class XIXMLElement;
class XIXMLAttribute;
class XIXMLPI;
class XIXMLComment;
class XIXMLDocType;
class XIXMLData;

// The byte sink the writer writes to.
class XIXMLWriteStream {
public:
  // Writes `length` bytes; returns how many were written.
  virtual int Write(const void* bytes, int length) = 0;
  virtual ~XIXMLWriteStream() {}
};

class XIXMLData {
public:
  // The provider of a CDATA section: writes the section's content when the
  // tree is written. Owned by the data node that holds it.
  class IXMLCData {
  public:
    // Writes the content (between "<![CDATA[" and "]]>"); true on success.
    virtual bool Write(XIXMLWriteStream* stream, int indent) = 0;
    // A new provider that writes the same content, or none.
    virtual IXMLCData* Clone() = 0;
    virtual void Delete() = 0;
    virtual ~IXMLCData() {}
  };

  virtual XIXMLNode* AsNode() = 0;
  virtual const XIXMLNode* AsNode() const = 0;
  // Both fail on a node that holds a provider.
  virtual const char* GetText() const = 0;
  virtual void SetText(const char* text) = 0;
  // sscanf of the text; fails unless exactly one item is converted.
  virtual void ScanText(const char* format, ...) __attribute__((format(scanf, 2, 3))) = 0;
  // Sets the text from a printf format; fails when the result needs 2048 bytes or more.
  virtual void FormatText(const char* format, ...) __attribute__((format(printf, 2, 3))) = 0;
  virtual ~XIXMLData() {}
};

class XIXMLNode {
public:
  // Destroys the node: unlinks it from its parent, then deletes it and all it holds.
  virtual void Delete() = 0;
  virtual XIXMLNode* GetNext() = 0;
  // Sets the raw sibling link (no checks).
  virtual void SetNext(XIXMLNode* node) = 0;
  virtual XIXMLPI* AsPI() = 0;
  virtual XIXMLComment* AsComment() = 0;
  virtual XIXMLDocType* AsDocType() = 0;
  virtual XIXMLData* AsData() = 0;
  virtual XIXMLElement* AsElement() = 0;
  virtual void Write(XCXMLWriter& writer, int indent) = 0;
  virtual XIXMLElement* GetParent() = 0;
  // Moves the node to the end of `parent`'s children (unlinks it when parent
  // is none); returns this node.
  virtual XIXMLNode* SetParent(XIXMLElement* parent) = 0;
  // Position among the parent's children from 0; -1 without a parent.
  virtual int GetIndex() = 0;
  // Appends a deep copy of this node to `element` (of any tree); returns the copy.
  virtual XIXMLNode* CopyTo(XIXMLElement* element) = 0;
  virtual ~XIXMLNode() {}
};

class XIXMLElement {
public:
  virtual XIXMLNode* AsNode() = 0;
  virtual const XIXMLNode* AsNode() const = 0;
  // Writes the element (a root: all of its children and a final LF).
  virtual void Write(XIXMLWriteStream* stream) = 0;
  // The key of `name` in this element's tree; fails for an element in no tree.
  virtual const XMLKey& GetKey(const char* name) = 0;
  // Appends a node that has no parent and no next sibling; returns it.
  virtual XIXMLNode* AppendChild(XIXMLNode* node) = 0;
  // Unlinks a child; the caller then owns it.
  virtual void RemoveChild(XIXMLNode* node) = 0;
  // Moves a child to stand right before `before` (at the end when none).
  virtual void InsertBefore(XIXMLNode* node, XIXMLNode* before) = 0;
  virtual int IndexOf(const XIXMLNode* node) = 0;
  virtual XIXMLAttribute* AddAttribute(const XMLKey& key, const char* value) = 0;
  // Unlinks an attribute; the caller then owns it.
  virtual void RemoveAttribute(XIXMLAttribute* attribute) = 0;
  virtual XIXMLPI* AddPI(const char* target, const char* data) = 0;
  virtual XIXMLComment* AddComment(const char* text) = 0;
  // Each of the three strings may be none.
  virtual XIXMLDocType* AddDocType(const XMLKey& key, const char* publicId, const char* systemId,
                                   const char* subset) = 0;
  // Takes ownership of the provider, also when it fails.
  virtual XIXMLData* AddData(XIXMLData::IXMLCData* provider) = 0;
  virtual XIXMLData* AddData(const char* text) = 0;
  virtual XIXMLElement* AddElement(const XMLKey& key) = 0;
  virtual const XMLKey& GetName() const = 0;
  virtual void SetName(const XMLKey& key) = 0;
  virtual XIXMLData* GetData() = 0;
  virtual const XIXMLData* GetData() const = 0;
  virtual XIXMLNode* GetFirstChild() = 0;
  virtual XIXMLElement* GetFirstElement() = 0;
  virtual XIXMLElement* GetNextElement() = 0;
  virtual XIXMLElement* FindElement(const XMLKey& key) = 0;
  virtual XIXMLElement* GetNextSameName() = 0;
  virtual int CountElements() = 0;
  virtual XIXMLElement* GetElement(int n) = 0;
  virtual XIXMLAttribute* GetFirstAttribute() = 0;
  virtual XIXMLAttribute* FindAttribute(const XMLKey& key) = 0;
  virtual bool HasAttributeValue(const XMLKey& key, const char* text) = 0;
  virtual ~XIXMLElement() {}
};

class XIXMLAttribute {
public:
  virtual void Delete() = 0;
  virtual XIXMLAttribute* GetNext() = 0;
  virtual void SetNext(XIXMLAttribute* attribute) = 0;
  virtual XIXMLElement* GetElement() = 0;
  virtual const XMLKey& GetName() const = 0;
  virtual void SetName(const XMLKey& key) = 0;
  virtual const char* GetValue() const = 0;
  virtual void SetValue(const char* text) = 0;
  // sscanf of the value; fails unless exactly one item is converted.
  virtual void ScanValue(const char* format, ...) __attribute__((format(scanf, 2, 3))) = 0;
  // Sets the value from a printf format; fails when the result needs 2048 bytes or more.
  virtual void FormatValue(const char* format, ...) __attribute__((format(printf, 2, 3))) = 0;
  virtual void Write(XCXMLWriter& writer) = 0;
  virtual XIXMLAttribute* CopyTo(XIXMLElement* element) = 0;
  virtual ~XIXMLAttribute() {}
};

class XIXMLPI {
public:
  virtual XIXMLNode* AsNode() = 0;
  virtual const XIXMLNode* AsNode() const = 0;
  virtual const char* GetTarget() const = 0;
  virtual void SetTarget(const char* text) = 0;
  virtual const char* GetData() const = 0;
  virtual void SetData(const char* text) = 0;
  virtual ~XIXMLPI() {}
};

class XIXMLComment {
public:
  virtual XIXMLNode* AsNode() = 0;
  virtual const XIXMLNode* AsNode() const = 0;
  virtual const char* GetText() const = 0;
  virtual void SetText(const char* text) = 0;
  virtual ~XIXMLComment() {}
};

class XIXMLDocType {
public:
  virtual XIXMLNode* AsNode() = 0;
  virtual const XIXMLNode* AsNode() const = 0;
  virtual const XMLKey& GetName() const = 0;
  virtual void SetName(const XMLKey& key) = 0;
  // Each identifier and the subset is a text or none.
  virtual const char* GetPublicId() const = 0;
  virtual void SetPublicId(const char* text) = 0;
  virtual const char* GetSystemId() const = 0;
  virtual void SetSystemId(const char* text) = 0;
  virtual const char* GetSubset() const = 0;
  virtual void SetSubset(const char* text) = 0;
  virtual ~XIXMLDocType() {}
};

} // namespace TandrelXML
