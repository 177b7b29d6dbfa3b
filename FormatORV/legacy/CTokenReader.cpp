#include "CTokenReader.h"

#include <cfloat>
#include <vector>

#include "LegacyTable.h"
#include "LegacyTextErrors.h"
#include "OrvRaise.h"

namespace TdOrv {

CTokenReader::CTokenReader(COrvStream* stream, IDocument* document) : CReader(stream, document) {}

void CTokenReader::readToken(CToken* out) {
  mToken.next(*this);
  if (out) *out = mToken;
}

void CTokenReader::readWord(std::string* out) {
  mToken.next(*this);
  if (mToken.kind() != CToken::kWord) raiseError(kWrongDataType);
  if (out) *out = mToken.text();
}

void CTokenReader::readTable(ITable* out, int count) {
  if (!out) raiseNullPointer("Table is NULL");
  if (count == -1) {
    mToken.next(*this);
    count = mToken.toInt();
  }
  // Values are gathered first: a count from the file is only trusted as far as
  // the file really holds values, so a bogus count cannot size the table.
  std::vector<float> values;
  for (int i = 0; i < count; ++i) {
    mToken.next(*this);
    double value = mToken.toDouble();
    if (value > FLT_MAX) value = FLT_MAX;
    if (value < -FLT_MAX) value = -FLT_MAX;
    values.push_back(static_cast<float>(value));
  }
  assignTable(out, values);
}

} // namespace TdOrv
