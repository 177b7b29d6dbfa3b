// The XML form of rendering and compression options: exact bytes, required and
// optional items, the older scale elements, and the switches of library-1.0
// documents written by other programs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCompressionOpt.h"
#include "CRenderingOpt.h"
#include "ErrorText.h"
#include "FakeDocument.h"
#include "TandrelXML.h"
#include "ViewOptionsXML.h"
#include "XCXMLTree.h"

using namespace TdOrv;
using OrvTest::errorOf;
using OrvTest::FakeDocument;
using TandrelXML::XIXMLElement;

namespace {

// Collects the serialized form in memory, so tests can compare exact bytes instead of walking the
// tree.
struct BytesSink : TandrelXML::XIXMLWriteStream {
  int Write(const void* bytes, int length) override {
    // The bytes come with a length and no promised terminator, so the length alone decides how
    // much is copied. Returning it in full reports the whole chunk as written.
    text.append(static_cast<const char*>(bytes), static_cast<std::size_t>(length));
    return length;
  }
  std::string text;
};

// Serializes one element with its contents. The result starts at its own tag, with no XML
// declaration before it.
std::string bytesOf(XIXMLElement* element) {
  BytesSink sink;
  element->Write(&sink);
  return sink.text;
}

// An element is named by a key, not a string, so the name is first turned into one through the
// parent. The new element is returned so that calls can be chained, as in child(rendering,
// name)->AddData(text).
XIXMLElement* child(XIXMLElement* parent, const char* name) { return parent->AddElement(parent->GetKey(name)); }

// Parses nothing: builds "Owner" with the given options written into it.
struct OptionsTree {
  // Must stay declared before owner: members are initialized in declaration order, and owner's
  // initializer already calls tree.GetRoot().
  TandrelXML::XCXMLTree tree;
  XIXMLElement* owner = child(tree.GetRoot(), "Owner");
};

// The exact output for the values of setAllValues; change the two together. A switch that is on is
// an empty element, and one that is off leaves no trace, so raytracing, transparency and scale-on
// have no line here. Antialias 3 and output type 13 appear as the labels Special and Tiff,
// floating-point values get six decimals (7 becomes 7.000000), and the & of the URL is escaped.
const char* const kRenderingBytes =
    "<Rendering\n"
    "\t Antialias=\"Special\"\n"
    "\t Output.Type=\"Tiff\">\n"
    "\t<Shadow/>\n"
    "\t<Nb.Reflections>0</Nb.Reflections>\n"
    "\t<Nb.Refractions>9</Nb.Refractions>\n"
    "\t<Height>480</Height>\n"
    "\t<Width>640</Width>\n"
    "\t<Alpha/>\n"
    "\t<Render.All/>\n"
    "\t<Render.First>3</Render.First>\n"
    "\t<Render.Last>12</Render.Last>\n"
    "\t<URL>file:///out/a&amp;b.tif</URL>\n"
    "\t<Use.View.Options/>\n"
    "\t<Preview.Antialias/>\n"
    "\t<Height.Width.Linked/>\n"
    "\t<Scale>250</Scale>\n"
    "\t<Resolution>300</Resolution>\n"
    "\t<Resolution.Level>4</Resolution.Level>\n"
    "\t<Radiosity/>\n"
    "\t<Radiosity.Factor>0.500000</Radiosity.Factor>\n"
    "\t<Radiosity.Quality>7.000000</Radiosity.Quality>\n"
    "\t<Contrast>2.250000</Contrast>\n"
    "\t<Luminosity>-0.500000</Luminosity>\n"
    "</Rendering>";

// Gives the record values that differ from those of a newly constructed one, such as scale 250
// against 100 and contrast 2.25 against 1.0. A test can therefore tell a value that was kept from
// one that was read.
void setAllValues(CRenderingOpt& options) {
  options.setRaytracing(false);
  options.setShadow(true);
  options.setTransparency(false);
  options.setAlpha(true);
  options.setNbReflection(0);
  options.setNbRefraction(9);
  options.setHeight(480);
  options.setWidth(640);
  options.setURL("file:///out/a&b.tif");
  options.setOutputType(13);
  options.setAntialias(3);
  options.setRenderAll(true);
  options.setRenderFirst(3);
  options.setRenderLast(12);
  options.setUseViewOptions(true);
  options.setPreviewAntialias(true);
  options.setHeightWidthLinked(true);
  options.setScaleOn(false);
  options.setParallelScale(250);
  options.setImageResolution(300);
  options.setPanoramaResolution(4);
  options.setRadiosity(true);
  options.setRadiosityFactor(0.5);
  options.setRadiosityQuality(7);
  options.setContrast(2.25);
  options.setLuminosity(-0.5);
}

// Deletes the first child element, or the attribute, of that name.
void dropItem(XIXMLElement* element, const std::string& name) {
  // Attributes are tried first: Antialias and Output.Type are attributes of the rendering element,
  // while the other items dropped here are child elements.
  if (TandrelXML::XIXMLAttribute* attribute = element->FindAttribute(element->GetKey(name.c_str()))) {
    // The attribute is detached from its element before it is deleted.
    element->RemoveAttribute(attribute);
    attribute->Delete();
    return;
  }
  XIXMLElement* item = element->FindElement(element->GetKey(name.c_str()));
  // A fatal assertion leaves only this function, not the calling test. It stops the null pointer
  // from being used below, and the message names the item that was not found.
  ASSERT_NE(item, nullptr) << name;
  item->AsNode()->Delete();
}

} // namespace

TEST(RenderingXML, EveryValueInItsPlace) {
  FakeDocument document;
  CRenderingOpt options(&document, 1, 1, 1, 1);
  setAllValues(options);
  OptionsTree tree;
  XIXMLElement* rendering = options.writeXML(tree.owner);
  EXPECT_EQ(bytesOf(rendering), kRenderingBytes);
  EXPECT_TRUE(document.messages.empty());

  // The reader starts with a different size and different counts, so equal bytes after the second
  // write show that the values came from the XML and not from the constructor.
  CRenderingOpt read(&document, 320, 240, 2, 6);
  read.readXML(rendering);
  // The second write goes into a fresh tree, so it cannot pick up anything from the first.
  OptionsTree again;
  EXPECT_EQ(bytesOf(read.writeXML(again.owner)), kRenderingBytes);
  // The escaped &amp; of the file is a plain & again in the record.
  EXPECT_STREQ(read.getURL(), "file:///out/a&b.tif");
  // A new record has its scale switched on, so the missing switch element must actively turn it
  // off.
  EXPECT_FALSE(read.getScaleOn());
  EXPECT_EQ(read.getRadiosityQuality(), 7.0);
}

TEST(RenderingXML, NoUrlElementWithoutUrl) {
  // A fresh record has no URL. It also works here without a document, since the first argument may
  // be null.
  CRenderingOpt options(nullptr, 320, 240, 2, 6);
  OptionsTree tree;
  EXPECT_EQ(bytesOf(options.writeXML(tree.owner)).find("<URL>"), std::string::npos);
}

TEST(RenderingXML, RequiredItemsFailTheRead) {
  struct Case {
    const char* item;
    std::string error;
  };
  // Resolution and Luminosity sit in optional groups led by Scale and Contrast. Only the one item
  // is dropped, so the leading element is still there, and once a group has begun its other values
  // are required.
  const std::vector<Case> cases = {
      {"Nb.Reflections", "exception (pointer is NULL)"}, {"Nb.Refractions", "exception (pointer is NULL)"},
      {"Height", "exception (pointer is NULL)"},         {"Width", "exception (pointer is NULL)"},
      {"Antialias", "exception (pointer is NULL)"},      {"Output.Type", "exception (pointer is NULL)"},
      {"Render.First", "exception (pointer is NULL)"},   {"Render.Last", "exception (pointer is NULL)"},
      {"Resolution", "exception (pointer is NULL)"},     {"Luminosity", "exception (pointer is NULL)"},
  };
  // Source and tree are rebuilt for each case, so exactly one item is missing each time.
  for (const Case& c : cases) {
    CRenderingOpt source(nullptr, 320, 240, 2, 6);
    OptionsTree tree;
    XIXMLElement* rendering = source.writeXML(tree.owner);
    dropItem(rendering, c.item);
    CRenderingOpt read(nullptr, 320, 240, 2, 6);
    // errorOf turns what the read throws into text, and gives an empty string if nothing is
    // thrown.
    EXPECT_EQ(errorOf([&] { read.readXML(rendering); }), c.error) << c.item;
  }
}

TEST(RenderingXML, BadLabelsAndNumbersFailTheRead) {
  struct Case {
    const char* name;
    const char* item;
    const char* text;
    bool attribute;
    std::string error;
  };
  // An unknown label is reported with the label and the first and last valid ones. Text that is no
  // number fails with a bare exception. An empty Contrast element still opens its group, so its
  // missing text is an error and not a skipped group.
  const std::vector<Case> cases = {
      {"antialias", "Antialias", "Great", true, "Invalid label (Great) [No..Special]"},
      {"output type", "Output.Type", "PNG", true, "Invalid label (PNG) [CmpPict..Tiff]"},
      {"width", "Width", "wide", false, "exception"},
      {"contrast", "Contrast", "", false, "exception (pointer is NULL)"},
  };
  for (const Case& c : cases) {
    CRenderingOpt source(nullptr, 320, 240, 2, 6);
    OptionsTree tree;
    XIXMLElement* rendering = source.writeXML(tree.owner);
    // The good item has to go first; otherwise the element would hold two items of the same name
    // and the read might find the good one.
    dropItem(rendering, c.item);
    // An empty text means an element without any data, which is not the same as adding an empty
    // string.
    if (c.attribute)
      rendering->AddAttribute(rendering->GetKey(c.item), c.text);
    else if (*c.text)
      child(rendering, c.item)->AddData(c.text);
    else
      child(rendering, c.item);
    CRenderingOpt read(nullptr, 320, 240, 2, 6);
    EXPECT_EQ(errorOf([&] { read.readXML(rendering); }), c.error) << c.name;
  }
}

// Each optional group is read only when its leading element is there; absent,
// the record keeps what it had.
TEST(RenderingXML, OptionalGroupsKeepTheirValues) {
  // One leading element is dropped per pass while the other two groups stay complete. Without
  // Scale, for example, scale 250 and level 4 are kept, but contrast still changes from 2.25 to
  // the source's 1.0.
  for (const char* dropped : {"URL", "Scale", "Contrast"}) {
    CRenderingOpt source(nullptr, 320, 240, 2, 6);
    source.setURL("file:///new");
    OptionsTree tree;
    XIXMLElement* rendering = source.writeXML(tree.owner);
    dropItem(rendering, dropped);
    CRenderingOpt read(nullptr, 320, 240, 2, 6);
    setAllValues(read);
    read.readXML(rendering);
    EXPECT_STREQ(read.getURL(), std::string(dropped) == "URL" ? "file:///out/a&b.tif" : "file:///new") << dropped;
    const bool keepsScale = std::string(dropped) == "Scale";
    // setAllValues switched the scale off and the source has it on, so false means that the group
    // was skipped as a whole, its switch included.
    EXPECT_EQ(read.getScaleOn(), !keepsScale) << dropped;
    EXPECT_EQ(read.getParallelScale(), keepsScale ? 250 : 100) << dropped;
    EXPECT_EQ(read.getPanoramaResolution(), keepsScale ? 4 : 1) << dropped;
    const bool keepsTone = std::string(dropped) == "Contrast";
    // Radiosity is part of the group led by Contrast: it stays true only when that element is
    // missing.
    EXPECT_EQ(read.getRadiosity(), keepsTone) << dropped;
    EXPECT_EQ(read.getContrast(), keepsTone ? 2.25 : 1.0) << dropped;
    EXPECT_EQ(read.getLuminosity(), keepsTone ? -0.5 : 0.0) << dropped;
    // The refraction count belongs to no optional group, so the 9 is replaced by the source's 6 in
    // every pass.
    EXPECT_EQ(read.getNbRefraction(), 6) << dropped;
  }
}

// In a library-1.0 document the switches are on unless the renderer wrote it.
TEST(RenderingXML, LibraryOneSwitchesOfOtherPrograms) {
  struct Case {
    const char* name;
    bool legacy;
    const char* application;
    bool switchesOn;
  };
  // Both spellings of the renderer's name count, with and without a bullet (three bytes in UTF-8)
  // in the middle. The hex escape ends before the m because m is no hex digit; a letter from a to
  // f there would be taken into it.
  const std::vector<Case> cases = {
      {"current document", false, nullptr, false},
      {"1.0 without application", true, nullptr, true},
      {"1.0 of another program", true, "name=\"Other\" version=\"1\"", true},
      {"1.0 of the renderer", true, "name=\"Velmorine\" version=\"1\"", false},
      {"1.0 of the renderer with bullet", true, "name=\"Vel\xE2\x80\xA2morine\" version=\"1\"", false},
  };
  for (const Case& c : cases) {
    FakeDocument document;
    // Whether the rule applies is asked of the reader's document, while the application name is
    // taken from the tree.
    document.readingLegacy = c.legacy;
    OptionsTree tree;
    if (c.application) tree.tree.GetRoot()->AddPI("Application", c.application);
    CRenderingOpt source(nullptr, 320, 240, 2, 6);
    // All three switches are written as off, so a true result below cannot come from the elements
    // themselves.
    source.setRaytracing(false);
    source.setShadow(false);
    source.setTransparency(false);
    XIXMLElement* rendering = source.writeXML(tree.owner);
    CRenderingOpt read(&document, 320, 240, 2, 6);
    read.readXML(rendering);
    EXPECT_EQ(read.getRaytracing(), c.switchesOn) << c.name;
    EXPECT_EQ(read.getShadow(), c.switchesOn) << c.name;
    EXPECT_EQ(read.getTransparency(), c.switchesOn) << c.name;
  }
}

TEST(CompressionXML, ValuesAndRequiredItems) {
  CCompressionOpt options(kCodecCinepak);
  options.setDepth(24);
  options.setSpacialQuality(1023);
  options.setTemporalQuality(256);
  options.setFrameRate(12.5);
  options.setKeyFrameRate(5);
  OptionsTree tree;
  XIXMLElement* compression = options.writeXML(tree.owner);
  // The codec is written as the decimal value of its constant, not as a label.
  EXPECT_EQ(bytesOf(compression),
            "<Compression>\n\t<Codec>1668704612</Codec>\n\t<Depth>24</Depth>\n\t<Spacial.Quality>1023</Spacial.Quality>\n"
            "\t<Temporal.Quality>256</Temporal.Quality>\n\t<Frame.Rate>12.500000</Frame.Rate>\n"
            "\t<Key.Frame.Rate>5</Key.Frame.Rate>\n</Compression>");
  CCompressionOpt read(kCodecRaw);
  read.readXML(compression);
  EXPECT_EQ(read.getCodec(), kCodecCinepak);
  EXPECT_EQ(read.getFrameRate(), 12.5);
  EXPECT_EQ(read.getKeyFrameRate(), 5);

  // Unlike the rendering options, this record has no optional part: each of its six elements is
  // required.
  for (const char* item : {"Codec", "Depth", "Spacial.Quality", "Temporal.Quality", "Frame.Rate", "Key.Frame.Rate"}) {
    OptionsTree damaged;
    XIXMLElement* element = options.writeXML(damaged.owner);
    dropItem(element, item);
    CCompressionOpt target(kCodecRaw);
    EXPECT_EQ(errorOf([&] { target.readXML(element); }), "exception (pointer is NULL)") << item;
    // With only Key.Frame.Rate dropped, for example, the codec in the XML is still readable, yet
    // the target keeps its own.
    EXPECT_EQ(target.getCodec(), kCodecRaw) << item << ": nothing changes before all values are read";
  }
}

// A record's own frame rate of 0 (below the setter's floor) reads back as 0.
TEST(CompressionXML, NewRecordRateReadsBackUnchanged) {
  CCompressionOpt options(kCodecRaw);
  OptionsTree tree;
  XIXMLElement* compression = options.writeXML(tree.owner);
  CCompressionOpt read(kCodecRaw);
  // Starting from 30 shows that the 0 was really read. A read that went through this setter would
  // be raised to its floor.
  read.setFrameRate(30);
  read.readXML(compression);
  EXPECT_EQ(read.getFrameRate(), 0.0);
}

TEST(ViewOptionsXML, PairInGetOrCreateOptions) {
  CRenderingOpt rendering(nullptr, 320, 240, 2, 6);
  CCompressionOpt compression(kCodecRaw);
  OptionsTree tree;
  XIXMLElement* existing = child(tree.owner, "Options");
  child(existing, "Kept");
  writeViewOptions(tree.owner, rendering, compression);
  // Fatal, because the lines below use the element without testing it again.
  ASSERT_EQ(tree.owner->CountElements(), 1);
  XIXMLElement* options = tree.owner->GetFirstElement();
  // Compares pointers: the element must be the one that was already there, not a replacement with
  // the same name.
  EXPECT_EQ(options, existing);
  // The existing child stays first, and the two parts are appended after it, rendering before
  // compression.
  ASSERT_EQ(options->CountElements(), 3);
  EXPECT_STREQ(options->GetElement(0)->GetName(), "Kept");
  EXPECT_STREQ(options->GetElement(1)->GetName(), "Rendering");
  EXPECT_STREQ(options->GetElement(2)->GetName(), "Compression");
}

TEST(ViewOptionsXML, EachPartOnlyWhenPresent) {
  CRenderingOpt rendering(nullptr, 320, 240, 2, 6);
  CCompressionOpt compression(kCodecRaw);
  rendering.setWidth(1000);
  compression.setDepth(8);
  // Two ways of having nothing to read: no Options element at all, then one without children.
  // Neither may fail or reset a value set beforehand.
  OptionsTree none;
  readViewOptions(none.owner, rendering, compression);
  OptionsTree empty;
  child(empty.owner, "Options");
  readViewOptions(empty.owner, rendering, compression);
  EXPECT_EQ(rendering.getWidth(), 1000);
  EXPECT_EQ(compression.getDepth(), 8);
}

// Older documents kept the scale and resolutions in "Options" itself.
TEST(ViewOptionsXML, OlderScaleElements) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> items;
    std::string error;
    bool scaleOn;
    int scale, resolution, level;
  };
  // Scale without Scale.On means off, and Resolution.Level is read even without Scale. In the last
  // case the read fails at the missing Resolution, but the scale is already 40: unlike the
  // compression read, this one stores values as it goes. Values of 100, 72 and 1 are those of a
  // fresh record.
  const std::vector<Case> cases = {
      {"scale group", {{"Scale.On", nullptr}, {"Scale", "40"}, {"Resolution", "150"}}, "", true, 40, 150, 1},
      {"scale off", {{"Scale", "40"}, {"Resolution", "150"}}, "", false, 40, 150, 1},
      {"level alone", {{"Resolution.Level", "3"}}, "", false, 100, 72, 3},
      {"scale without resolution", {{"Scale", "40"}}, "exception (pointer is NULL)", false, 40, 72, 1},
  };
  for (const Case& c : cases) {
    CRenderingOpt rendering(nullptr, 320, 240, 2, 6);
    // Switched off beforehand, so that true in the first case can only come from the Scale.On
    // element.
    rendering.setScaleOn(false);
    CCompressionOpt compression(kCodecRaw);
    OptionsTree tree;
    XIXMLElement* options = child(tree.owner, "Options");
    for (const auto& item : c.items) {
      XIXMLElement* element = child(options, item.first);
      // A null text stands for a switch, which is an element without data.
      if (item.second) element->AddData(item.second);
    }
    EXPECT_EQ(errorOf([&] { readViewOptions(tree.owner, rendering, compression); }), c.error) << c.name;
    EXPECT_EQ(rendering.getScaleOn(), c.scaleOn) << c.name;
    EXPECT_EQ(rendering.getParallelScale(), c.scale) << c.name;
    EXPECT_EQ(rendering.getImageResolution(), c.resolution) << c.name;
    EXPECT_EQ(rendering.getPanoramaResolution(), c.level) << c.name;
  }
}
