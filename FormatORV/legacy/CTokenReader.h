// The reader of the keyword-driven legacy formats: CReader plus a tokenizer.
#pragma once
#include "CReader.h"
#include "CToken.h"

namespace TdOrv {

class CTokenReader : public CReader {
public:
  CTokenReader(COrvStream* stream, IDocument* document);

  // Count -1: the count is read as a token first. Each value is a token.
  void readTable(ITable* out, int count) override;
  // A token that must be a word, else "Reading wrong data type!".
  void readWord(std::string* out) override;
  // The next token, kept as the current one and copied out.
  void readToken(CToken* out) override;

  const CToken& current() const { return mToken; }

private:
  CToken mToken;
};

} // namespace TdOrv
