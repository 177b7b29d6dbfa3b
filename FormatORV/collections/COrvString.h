// The multilingual string: entries in insertion order; getText() follows the
// language value it points at (the document's, or a constant "en").
#pragma once
#include <string>
#include <vector>

#include "IDocument.h"
#include "IOrvString.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvString : public TOrvFrontier<IOrvString> {
public:
  explicit COrvString(IDocument* document = nullptr);
  COrvString(const COrvString& other);
  COrvString& operator=(const COrvString& other);
  ~COrvString() = default;

  void copyFrom(const IOrvString* other) override;
  const char* getText(int language) override;
  const char* getText() override;
  void setText(int language, const char* text) override;
  void setText(const char* text) override;
  int getNbLanguages() override;
  int getLanguage(int index) override;

  static int languageCode(const char* letters);

private:
  struct Entry {
    int language;
    std::string text;
  };
  std::vector<Entry> mEntries;
  const int* mLanguage;
};

} // namespace TdOrv
