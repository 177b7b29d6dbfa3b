// A text held in several languages; getText() follows the document's language.
#pragma once

namespace TdOrv {

// A language is two letters as one number: first * 256 + second ("en" is 0x656E).
class IOrvString {
public:
  virtual void copyFrom(const IOrvString* other) = 0;
  virtual const char* getText(int language) = 0;
  virtual const char* getText() = 0;
  virtual void setText(int language, const char* text) = 0;
  virtual void setText(const char* text) = 0;
  virtual int getNbLanguages() = 0;
  virtual int getLanguage(int index) = 0;
protected:
  ~IOrvString() {}
};

} // namespace TdOrv
