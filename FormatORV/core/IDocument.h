// The narrow view of the document that collections, entities, readers and
// writers use: reporting, progress, coordinate conversion and a few settings.
// CORV implements it; nothing below the frame includes the document manager.
#pragma once
#include <exception>

#include "OrvTypes.h"

namespace TdOrv {

class COrvMgr;
class COrvExtStorage;
struct CGeometryPlace;

class IDocument {
public:
  // The public face handed to client callbacks.
  virtual COrvMgr* mgr() = 0;

  // Passes the text to the client's feedback, if any.
  virtual void message(const char* text) = 0;
  // "Exception in %s : %s", cut to 1024 bytes.
  virtual void reportException(const char* where, const std::exception& error) = 0;
  // "Unknown exception in %s".
  virtual void reportUnknown(const char* where) = 0;
  // Calls the client's progress; raises "Operation cancelled" when it answers false.
  virtual void progress(int value, int max) = 0;

  // Applied to every point and vector read from a file.
  virtual void convertRead(COrvVector* vector) = 0;
  // Puts a default given in the legacy axis order into the client's order.
  virtual void convertLegacy(COrvVector* vector) = 0;
  // True when the client revision is below 8 (y and z exchanged).
  virtual bool legacyAxes() const = 0;
  // True while data in the legacy convention is being read.
  virtual bool readingLegacyData() const = 0;

  // The document's language value; strings of the document follow it.
  virtual const int* languageValue() const = 0;
  // The client's external storage, or null.
  virtual COrvExtStorage* extStorage() = 0;
  // Number of materials, for polygon material checks.
  virtual int materialCount() = 0;
  // Where the geometry lives: the document's lists or the external storage.
  virtual CGeometryPlace geometry() = 0;

protected:
  ~IDocument() = default;
};

} // namespace TdOrv
