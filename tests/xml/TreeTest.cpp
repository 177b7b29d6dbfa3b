// The document tree: structure, ownership, lookups, copies and failures.
#include <gtest/gtest.h>

#include "XCXMLTree.h"
#include "XmlTestSupport.h"

using namespace TandrelXML;
using XmlTest::ErrorOf;

namespace {

// Builds small trees through the public interfaces, relinks, copies and breaks them, then checks
// links, order and ownership. The TreeTest fixture gives each test a new tree, and ErrorOf turns a
// thrown exception into text that can be compared. Names are keys of one tree, so they are
// obtained through an element of that tree and compared as pointers. A node or attribute that has
// been removed belongs to the caller until it is appended again or deleted. The two constants are
// the texts of failed preconditions.
const char* const kAssertion = "exception (assertion failed)";
const char* const kNullPointer = "exception (pointer is NULL)";

class TreeTest : public ::testing::Test {
protected:
  // The key comes from the parent, so the parent must be in a tree at this point.
  XIXMLElement* Add(XIXMLElement* parent, const char* name) { return parent->AddElement(parent->GetKey(name)); }
  // Flattens the direct children into strings so that order and kind can be checked together: a
  // comment "c" followed by an element b gives {"!c", "b"}. Whatever matches none of the tested
  // kinds is listed as DOCTYPE.
  std::vector<std::string> ChildNames(XIXMLElement* e) {
    std::vector<std::string> names;
    for (XIXMLNode* n = e->GetFirstChild(); n; n = n->GetNext()) {
      if (n->AsElement()) names.push_back(n->AsElement()->GetName());
      else if (n->AsComment()) names.push_back(std::string("!") + n->AsComment()->GetText());
      else if (n->AsData()) names.push_back("#data");
      else if (n->AsPI()) names.push_back(std::string("?") + n->AsPI()->GetTarget());
      else names.push_back("DOCTYPE");
    }
    return names;
  }
  XCXMLTree mTree;
  // Must stay below mTree, because members are initialized in the order of their declaration. The
  // root belongs to the tree and is not deleted separately.
  XIXMLElement* mRoot = mTree.GetRoot();
};

} // namespace

TEST_F(TreeTest, ChildrenAppendInOrderAndNavigate) {
  XIXMLElement* a = Add(mRoot, "a");
  a->AddComment("c");
  XIXMLElement* b1 = Add(a, "b");
  a->AddData("text");
  XIXMLElement* x = Add(a, "x");
  XIXMLElement* b2 = Add(a, "b");

  EXPECT_EQ(ChildNames(a), (std::vector<std::string>{"!c", "b", "#data", "x", "b"}));
  EXPECT_EQ(a->AsNode()->GetParent(), mRoot);
  EXPECT_EQ(mRoot->GetName(), nullptr);
  EXPECT_EQ(a->CountElements(), 3);
  EXPECT_EQ(a->GetFirstElement(), b1);
  // GetElement counts elements and skips other nodes: b is 0, x is 1 and the second b is 2. An
  // index outside that range gives null.
  EXPECT_EQ(a->GetElement(1), x);
  EXPECT_EQ(a->GetElement(2), b2);
  EXPECT_EQ(a->GetElement(3), nullptr);
  EXPECT_EQ(a->GetElement(-1), nullptr);
  EXPECT_EQ(b1->GetNextElement(), x);
  EXPECT_EQ(b2->GetNextElement(), nullptr);
  EXPECT_EQ(b1->GetNextSameName(), b2);
  EXPECT_EQ(b2->GetNextSameName(), nullptr);
  EXPECT_EQ(a->FindElement(a->GetKey("x")), x);
  EXPECT_EQ(a->FindElement(a->GetKey("nothing")), nullptr);
  EXPECT_STREQ(a->GetData()->GetText(), "text");
  // GetIndex counts nodes of all kinds, so x is at 3 here, behind the comment, b and the data
  // node, while GetElement finds it at 1.
  EXPECT_EQ(x->AsNode()->GetIndex(), 3);
  EXPECT_EQ(a->IndexOf(b2->AsNode()), 4);
  EXPECT_EQ(a->IndexOf(mRoot->AsNode()), -1);
  // A node without a parent has no position.
  EXPECT_EQ(mRoot->AsNode()->GetIndex(), -1);
  // The casts of the node face lead back to the kind.
  XIXMLNode* node = b1->AsNode();
  EXPECT_EQ(node->AsElement(), b1);
  EXPECT_EQ(node->AsPI(), nullptr);
  EXPECT_EQ(node->AsComment(), nullptr);
  EXPECT_EQ(node->AsData(), nullptr);
  EXPECT_EQ(node->AsDocType(), nullptr);
}

TEST_F(TreeTest, KeysAreSharedThroughTheTree) {
  XIXMLElement* a = Add(mRoot, "a");
  XIXMLElement* b = Add(a, "b");
  // Compares the addresses of the two results: both elements reach the same stored key.
  EXPECT_EQ(&b->GetKey("k"), &mRoot->GetKey("k"));
  EXPECT_EQ(a->GetName(), b->GetKey("a"));
  XCXMLTree other;
  // Each tree has its own keys. The same text gives a different pointer here, so a key must not be
  // used for lookups in another tree.
  EXPECT_NE(other.GetRoot()->GetKey("a"), a->GetName());
  EXPECT_EQ(other.GetRoot()->FindElement(other.GetRoot()->GetKey("a")), nullptr);
}

TEST_F(TreeTest, GetKeyFailsOutsideATree) {
  XIXMLElement* a = Add(mRoot, "a");
  XIXMLElement* b = Add(a, "b");
  mRoot->RemoveChild(a->AsNode());
  // b still hangs under a, but the chain of parents no longer ends in a tree, so there is no place
  // to look up a key.
  EXPECT_EQ(ErrorOf([&] { b->GetKey("x"); }), "XCXMLElement::GetKey - element isn't in a tree (pointer is NULL)");
  EXPECT_EQ(a->AsNode()->GetParent(), nullptr);
  EXPECT_EQ(mRoot->GetFirstChild(), nullptr);
  // Appending hands the detached subtree back to the tree, and b can resolve keys again through
  // its parent.
  mRoot->AppendChild(a->AsNode());
  EXPECT_EQ(b->GetKey("x"), mRoot->GetKey("x"));
}

TEST_F(TreeTest, AttributesKeepOrderAndFindTheFirst) {
  XIXMLElement* e = Add(mRoot, "e");
  XIXMLAttribute* first = e->AddAttribute(e->GetKey("n"), "1");
  XIXMLAttribute* other = e->AddAttribute(e->GetKey("m"), "2");
  // Duplicate names are accepted. Lookup returns the earliest in list order, which is why
  // duplicate is found once first is gone.
  XIXMLAttribute* duplicate = e->AddAttribute(e->GetKey("n"), "3");
  EXPECT_EQ(e->GetFirstAttribute(), first);
  EXPECT_EQ(first->GetNext(), other);
  EXPECT_EQ(other->GetNext(), duplicate);
  EXPECT_EQ(e->FindAttribute(e->GetKey("n")), first);
  EXPECT_EQ(duplicate->GetElement(), e);
  EXPECT_TRUE(e->HasAttributeValue(e->GetKey("m"), "2"));
  // Values are compared exactly, so the trailing blank makes a difference. A missing attribute
  // gives false instead of an error.
  EXPECT_FALSE(e->HasAttributeValue(e->GetKey("m"), "2 "));
  EXPECT_FALSE(e->HasAttributeValue(e->GetKey("none"), "2"));

  // Deleting unlinks; removing hands the attribute over.
  first->Delete();
  EXPECT_EQ(e->FindAttribute(e->GetKey("n")), duplicate);
  // After this call the attribute has no element and the test owns it, hence the explicit Delete
  // further down.
  e->RemoveAttribute(other);
  EXPECT_EQ(other->GetElement(), nullptr);
  EXPECT_EQ(e->GetFirstAttribute(), duplicate);
  EXPECT_EQ(ErrorOf([&] { e->RemoveAttribute(other); }), kNullPointer);
  other->Delete();
  // A null value is stored as an empty string.
  XIXMLAttribute* last = e->AddAttribute(e->GetKey("z"), nullptr);
  EXPECT_STREQ(last->GetValue(), "");
  // The new attribute has to land behind duplicate, so the earlier removals must have left the end
  // of the list intact.
  EXPECT_EQ(duplicate->GetNext(), last);
}

TEST_F(TreeTest, AppendChildRefusesLinkedNodesAndCycles) {
  XIXMLElement* a = Add(mRoot, "a");
  XIXMLElement* b = Add(a, "b");
  XIXMLElement* c = Add(a, "c");
  // AppendChild doesn't move a node that still has a parent; it has to be removed first. SetParent
  // is the call that moves.
  EXPECT_EQ(ErrorOf([&] { mRoot->AppendChild(b->AsNode()); }), kAssertion);
  a->RemoveChild(b->AsNode());
  XIXMLNode* loose = b->AsNode();
  // b was followed by c. Removal clears that link, so a loose node doesn't lead into its old list.
  EXPECT_EQ(loose->GetNext(), nullptr);
  // Done while c is still attached, because Add needs a key from the tree.
  XIXMLElement* inner = Add(c, "inner");
  // b would become its own ancestor.
  a->RemoveChild(c->AsNode());
  EXPECT_EQ(ErrorOf([&] { inner->AppendChild(c->AsNode()); }), kAssertion);
  EXPECT_EQ(ErrorOf([&] { c->AppendChild(c->AsNode()); }), kAssertion);
  // Returns the node it was given. Both loose subtrees belong to the tree again from here on.
  EXPECT_EQ(a->AppendChild(loose), loose);
  EXPECT_EQ(a->AppendChild(c->AsNode()), c->AsNode());
  EXPECT_EQ(ChildNames(a), (std::vector<std::string>{"b", "c"}));
  // inner is a grandchild of a, and RemoveChild accepts direct children only.
  EXPECT_EQ(ErrorOf([&] { a->RemoveChild(inner->AsNode()); }), kAssertion);
  // The root belongs to its tree.
  EXPECT_EQ(ErrorOf([&] { a->AppendChild(mRoot->AsNode()); }),
            "XCXMLRoot::SetParent - a root has no parent (assertion failed)");
  EXPECT_EQ(ErrorOf([&] { mRoot->AsNode()->Delete(); }),
            "XCXMLRoot::Delete - a root belongs to its tree (assertion failed)");
}

TEST_F(TreeTest, SetParentMovesANode) {
  XIXMLElement* a = Add(mRoot, "a");
  XIXMLElement* b = Add(mRoot, "b");
  XIXMLNode* c = a->AddComment("c")->AsNode();
  a->AddComment("d");
  // Unlinks c from a and appends it to b in one call. The node itself stays the same, so pointers
  // to it remain valid.
  EXPECT_EQ(c->SetParent(b), c);
  EXPECT_EQ(ChildNames(a), (std::vector<std::string>{"!d"}));
  EXPECT_EQ(ChildNames(b), (std::vector<std::string>{"!c"}));
  // A null parent detaches the node without deleting it, so it can be appended again.
  c->SetParent(nullptr);
  EXPECT_EQ(b->GetFirstChild(), nullptr);
  b->AppendChild(c);
  EXPECT_EQ(c->GetParent(), b);
}

TEST_F(TreeTest, InsertBeforeMovesWithinTheElement) {
  XIXMLElement* p = Add(mRoot, "p");
  XIXMLNode* a = Add(p, "a")->AsNode();
  XIXMLNode* b = Add(p, "b")->AsNode();
  XIXMLNode* c = Add(p, "c")->AsNode();
  p->InsertBefore(c, a);
  EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"c", "a", "b"}));
  // With null as the reference, the node goes to the end.
  p->InsertBefore(c, nullptr);
  EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"a", "b", "c"}));
  p->InsertBefore(a, b);  // already right before it
  // A node placed before itself stays where it is. Unlinking it first would lose the reference
  // position.
  p->InsertBefore(b, b);
  p->InsertBefore(c, nullptr);  // already last
  EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"a", "b", "c"}));
  p->InsertBefore(a, c);
  EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"b", "a", "c"}));
  // Appending after moves still goes to the end.
  Add(p, "d");
  // d must come after c. A stale end of list left by the moves would show up here.
  EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"b", "a", "c", "d"}));

  XIXMLNode* stranger = Add(mRoot, "s")->AsNode();
  // Both nodes must be children of p. A foreign node to move and a foreign reference fail with
  // different texts.
  EXPECT_EQ(ErrorOf([&] { p->InsertBefore(stranger, a); }), kAssertion);
  EXPECT_EQ(ErrorOf([&] { p->InsertBefore(a, stranger); }), kNullPointer);
  // a is still in its place, so the refused insertions left the list as it was.
  EXPECT_EQ(ChildNames(p), (std::vector<std::string>{"b", "a", "c", "d"}));
}

TEST_F(TreeTest, OneDataNodePerElement) {
  int alive = 0;
  XIXMLElement* e = Add(mRoot, "e");
  XIXMLData* text = e->AddData("t");
  EXPECT_EQ(ErrorOf([&] { e->AddData("u"); }), "Only one data node for an element");
  // AddData takes over the provider even when it fails, so the caller must not delete it
  // afterwards.
  EXPECT_EQ(ErrorOf([&] { e->AddData(new XmlTest::CTextProvider("x", &alive)); }),
            "Only one data node for an element");
  EXPECT_EQ(alive, 0);  // the refused provider was deleted
  XIXMLElement* other = Add(mRoot, "o");
  XIXMLData* moved = other->AddData("o");
  // The limit also holds for moves. The check comes before the unlinking takes effect, so the node
  // is still under its old parent.
  EXPECT_EQ(ErrorOf([&] { moved->AsNode()->SetParent(e); }), "Only one data node for an element");
  EXPECT_EQ(moved->AsNode()->GetParent(), other);
  // Deleting the data node frees the place for a new one.
  text->AsNode()->Delete();
  EXPECT_EQ(e->GetData(), nullptr);
  XIXMLData* cdata = e->AddData(new XmlTest::CTextProvider("x", &alive));
  EXPECT_EQ(alive, 1);
  EXPECT_EQ(e->GetData(), cdata);
  // The cast selects the provider overload. e already has data at this point, yet the text isn't
  // the one about a second data node, so null is rejected first.
  EXPECT_EQ(ErrorOf([&] { e->AddData(static_cast<XIXMLData::IXMLCData*>(nullptr)); }), "exception");
  // A data node with a provider has no text, so reading, setting, formatting and scanning it all
  // fail.
  EXPECT_EQ(ErrorOf([&] { cdata->GetText(); }), "exception");
  EXPECT_EQ(ErrorOf([&] { cdata->SetText("a"); }), "exception");
  EXPECT_EQ(ErrorOf([&] { cdata->FormatText("%d", 1); }), "exception");
  int value = 0;
  EXPECT_EQ(ErrorOf([&] { cdata->ScanText("%d", &value); }), "exception");
  e->AsNode()->Delete();
  EXPECT_EQ(alive, 0);  // a data node owns its provider
}

TEST_F(TreeTest, FormatAndScanValues) {
  XIXMLElement* e = Add(mRoot, "e");
  XIXMLAttribute* a = e->AddAttribute(e->GetKey("a"), "12");
  int number = 0;
  a->ScanValue("%d", &number);
  EXPECT_EQ(number, 12);
  a->FormatValue("%.3f|%s", 1.5, "x");
  EXPECT_STREQ(a->GetValue(), "1.500|x");
  int second = 0;
  a->SetValue("1 2");
  // Both numbers are present in "1 2" and the scan still fails: the format must convert exactly
  // one value.
  EXPECT_EQ(ErrorOf([&] { a->ScanValue("%d %d", &number, &second); }), "exception");
  a->SetValue("x");
  EXPECT_EQ(ErrorOf([&] { a->ScanValue("%d", &number); }), "exception");
  a->SetValue("");
  // An empty value can't be scanned, just like one without a number.
  EXPECT_EQ(ErrorOf([&] { a->ScanValue("%d", &number); }), "exception");

  // 2047 characters is the longest formatted result that fits; with the terminator that is 2048
  // bytes. One more character makes the call fail instead of cutting the text.
  std::string longest(2047, 'v');
  a->FormatValue("%s", longest.c_str());
  EXPECT_EQ(std::string(a->GetValue()), longest);
  EXPECT_EQ(ErrorOf([&] { a->FormatValue("%s!", longest.c_str()); }), "exception");
  EXPECT_EQ(std::string(a->GetValue()), longest);  // unchanged by the failure

  XIXMLData* d = e->AddData("3.25");
  double real = 0;
  d->ScanText("%lf", &real);
  // 3.25 has an exact binary form, so comparing for equality is sound here.
  EXPECT_EQ(real, 3.25);
  d->FormatText("<%d>", 7);
  EXPECT_STREQ(d->GetText(), "<7>");
  EXPECT_EQ(ErrorOf([&] { d->FormatText("%s?", longest.c_str()); }), "exception");
  // The text is replaced after formatting has succeeded, so the old one survives a failure.
  EXPECT_STREQ(d->GetText(), "<7>");
  EXPECT_EQ(ErrorOf([&] { d->ScanText("%d%d", &number, &second); }), "exception");
}

TEST_F(TreeTest, NodeSettersStoreCopies) {
  std::string text = "abc";
  XIXMLPI* pi = mRoot->AddPI(text.c_str(), text.c_str());
  XIXMLComment* comment = mRoot->AddComment(text.c_str());
  XIXMLDocType* doctype = mRoot->AddDocType(mRoot->GetKey("d"), nullptr, text.c_str(), nullptr);
  // Overwrites the source string after the nodes were built. A node that had kept the pointer
  // instead of a copy would no longer show "abc".
  text = "xyz";
  EXPECT_STREQ(pi->GetTarget(), "abc");
  EXPECT_STREQ(pi->GetData(), "abc");
  EXPECT_STREQ(comment->GetText(), "abc");
  EXPECT_STREQ(doctype->GetSystemId(), "abc");
  // Null and "" are kept apart in a document type: null means the part is absent, "" means it is
  // present and empty. The writer prints them differently.
  EXPECT_EQ(doctype->GetPublicId(), nullptr);
  EXPECT_EQ(doctype->GetSubset(), nullptr);
  pi->SetTarget("t");
  pi->SetData("");
  comment->SetText("c");
  doctype->SetPublicId("p");
  doctype->SetSystemId(nullptr);
  doctype->SetSubset("");
  doctype->SetName(mRoot->GetKey("e"));
  EXPECT_STREQ(pi->GetTarget(), "t");
  EXPECT_STREQ(pi->GetData(), "");
  EXPECT_STREQ(comment->GetText(), "c");
  EXPECT_STREQ(doctype->GetPublicId(), "p");
  EXPECT_EQ(doctype->GetSystemId(), nullptr);
  EXPECT_STREQ(doctype->GetSubset(), "");
  EXPECT_EQ(doctype->GetName(), mRoot->GetKey("e"));
  EXPECT_EQ(pi->AsNode()->AsPI(), pi);
  EXPECT_EQ(comment->AsNode()->AsComment(), comment);
  EXPECT_EQ(doctype->AsNode()->AsDocType(), doctype);
}

TEST_F(TreeTest, CopyToAnotherTreeUsesTheTargetKeys) {
  int alive = 0;
  XIXMLElement* source = Add(mRoot, "Source");
  source->AddAttribute(source->GetKey("a"), "1");
  source->AddAttribute(source->GetKey("b"), "2");
  source->AddComment("note");
  source->AddPI("t", "d");
  source->AddDocType(source->GetKey("dt"), "p", "s", "sub");
  Add(source, "Child")->AddData("text");
  Add(source, "Block")->AddData(new XmlTest::CTextProvider("data", &alive));

  XCXMLTree target;
  XIXMLElement* host = target.GetRoot()->AddElement(target.GetRoot()->GetKey("Host"));
  XIXMLNode* copy = source->AsNode()->CopyTo(host);
  // One provider in the source and its clone in the copy make two.
  EXPECT_EQ(alive, 2);  // the provider was cloned
  XIXMLElement* e = copy->AsElement();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(copy->GetParent(), host);
  // The copy's name is looked up again in the target tree: same text, but the target's key.
  // Keeping the source's pointer would break lookups in the target and tie it to the life of the
  // other tree.
  EXPECT_EQ(e->GetName(), target.GetRoot()->GetKey("Source"));
  EXPECT_NE(e->GetName(), source->GetName());
  EXPECT_STREQ(e->GetName(), "Source");
  ASSERT_NE(e->FindAttribute(host->GetKey("b")), nullptr);
  EXPECT_STREQ(e->FindAttribute(host->GetKey("b"))->GetValue(), "2");
  EXPECT_EQ(e->GetFirstAttribute()->GetName(), host->GetKey("a"));
  EXPECT_EQ(ChildNames(e), (std::vector<std::string>{"!note", "?t", "DOCTYPE", "Child", "Block"}));
  XIXMLDocType* doctype = e->GetFirstChild()->GetNext()->GetNext()->AsDocType();
  EXPECT_EQ(doctype->GetName(), host->GetKey("dt"));
  EXPECT_STREQ(doctype->GetSubset(), "sub");
  EXPECT_STREQ(e->FindElement(host->GetKey("Child"))->GetData()->GetText(), "text");
  // Equal output covers what isn't checked one by one, such as the values of the comment and the
  // processing instruction.
  EXPECT_EQ(XmlTest::WriteElement(e), XmlTest::WriteElement(source));

  // Copies are independent of the source.
  source->AsNode()->Delete();
  EXPECT_EQ(alive, 1);
  EXPECT_STREQ(e->FindElement(host->GetKey("Child"))->GetData()->GetText(), "text");

  // A provider that can't be cloned fails the copy.
  XIXMLElement* block = Add(mRoot, "Block");
  auto* provider = new XmlTest::CTextProvider("x", &alive);
  // Clone now returns null, which the copy must treat as a failure instead of attaching a data
  // node without a provider.
  provider->mCloneable = false;
  block->AddData(provider);
  EXPECT_EQ(ErrorOf([&] { block->AsNode()->CopyTo(host); }), "exception");
}

TEST_F(TreeTest, CopyIntoItsOwnSubtreeCopiesTheOriginal) {
  XIXMLElement* a = Add(mRoot, "a");
  XIXMLElement* b = Add(a, "b");
  // The copy is attached under the element being copied. It must hold just the original child b;
  // if it also picked up itself, the copying would not end.
  a->AsNode()->CopyTo(a);
  EXPECT_EQ(XmlTest::WriteElement(a), "<a>\n\t<b/>\n\t<a>\n\t\t<b/>\n\t</a>\n</a>");
  b->AsNode()->CopyTo(b);
  EXPECT_EQ(XmlTest::WriteElement(b), "<b>\n\t<b/>\n</b>");
  EXPECT_EQ(ErrorOf([&] { mRoot->AsNode()->CopyTo(a); }),
            "XCXMLRoot::CopyTo - a root can't be copied (assertion failed)");
}

TEST_F(TreeTest, AttributeCopyReinternsTheName) {
  XIXMLElement* e = Add(mRoot, "e");
  XIXMLAttribute* a = e->AddAttribute(e->GetKey("k"), "v");
  XCXMLTree other;
  XIXMLElement* f = other.GetRoot()->AddElement(other.GetRoot()->GetKey("f"));
  // The copy takes its key from the tree of f, as names do when elements are copied.
  XIXMLAttribute* copy = a->CopyTo(f);
  EXPECT_EQ(copy->GetElement(), f);
  EXPECT_EQ(copy->GetName(), f->GetKey("k"));
  EXPECT_STREQ(copy->GetValue(), "v");
}

TEST_F(TreeTest, DestructorFailuresGoToTheDiagnosticChannel) {
  // Must exist before the deletions below, since it records diagnostics of this thread while it
  // lives.
  XmlTest::CRecordingSink sink;
  XIXMLElement* e = Add(mRoot, "e");
  XIXMLNode* first = e->AddComment("1")->AsNode();
  XIXMLNode* second = e->AddComment("2")->AsNode();
  XIXMLAttribute* a1 = e->AddAttribute(e->GetKey("a"), "1");
  XIXMLAttribute* a2 = e->AddAttribute(e->GetKey("b"), "2");
  // Raw links cut the second nodes out of the lists behind the element.
  first->SetNext(nullptr);
  a1->SetNext(nullptr);
  second->Delete();
  a2->Delete();
  ASSERT_EQ(sink.mTexts.size(), 2u);
  EXPECT_EQ(sink.mTexts[0], "XCXMLNode::~XCXMLNode: Exception in destructor (exception (assertion failed))");
  EXPECT_EQ(sink.mTexts[1],
            "XCXMLAttribute::~XCXMLAttribute: Exception in destructor (exception (pointer is NULL))");
  EXPECT_EQ(sink.mLevels, (std::vector<int>{0, 0}));
  // The element still works after the raw edits.
  e->AddComment("3");
  e->AddAttribute(e->GetKey("c"), "3");
  // The new comment follows "1" and the new attribute follows a, so appending doesn't go through
  // the deleted nodes.
  EXPECT_EQ(XmlTest::WriteElement(e), "<e\n\t a=\"1\"\n\t c=\"3\">\n\t<!--1-->\n\t<!--3-->\n</e>");
}
