// The four file types of the library, built once on first use.
#include "COrvMgr.h"

namespace TdOrv {
namespace {

// Puts the first character in the lowest byte, so "TEXT" gives 0x54584554. The array reference of
// size 5 accepts only literals of four characters, and the unsigned char casts prevent sign
// extension.
constexpr std::int32_t fourCC(const char (&code)[5]) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) |
                                   static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 8 |
                                   static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 16 |
                                   static_cast<std::uint32_t>(static_cast<unsigned char>(code[3])) << 24);
}

// The local static is built on the first call and keeps its address until the program ends, so
// callers may hold the pointer.
const COrvFileType* orvType() {
  static const COrvFileType type{".orv", fourCC("TEXT"), fourCC("alhe"), 6, "Velmorine (.orv)"};
  return &type;
}
const COrvFileType* objectType() {
  static const COrvFileType type{".oof", fourCC("TEXT"), fourCC("alhe"), 6, "Velmorine Object (.oof)"};
  return &type;
}
const COrvFileType* optionsType() {
  static const COrvFileType type{".opt", fourCC("TEXT"), fourCC("ORV2"), 6, "Vel*morine (.opt)"};
  return &type;
}
const COrvFileType* devType() {
  static const COrvFileType type{".osd", fourCC("TEXT"), fourCC("alhe"), 6, "Velmorine Dev (.osd)"};
  return &type;
}

} // namespace

// The list ends with a null pointer: walk it until null and do not free it.
const COrvFileType* const* COrvMgr::getFileTypeList() {
  static const COrvFileType* const list[5] = {orvType(), objectType(), optionsType(), devType(), nullptr};
  return list;
}

} // namespace TdOrv
