// The geometry database of a legacy scene, in this order:
//
//   materials  count, then material records
//   points     count, then x y z per point
//   lines      one integer, ignored
//   polygons   count, then polygon records
//   lights     count, then light records
//
// The material and light sections are also the payloads of the "Materials"
// and "Lights" blocks of native documents of library version 1.0.
#pragma once

namespace TdOrv {

class CTokenReader;
struct CLegacyScene;

class CDatabaseIO {
public:
  // Format 4 for scenes of version 4.0 and for data blocks, 3 for version 3.5.
  CDatabaseIO(CLegacyScene& scene, int format);

  void read(CTokenReader& reader);
  void readMaterials(CTokenReader& reader);
  // A light of the sun kind is not kept: its settings go to heliodon 0.
  void readLights(CTokenReader& reader);

private:
  CLegacyScene& mScene;
  int mFormat;
};

} // namespace TdOrv
