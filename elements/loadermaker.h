// How the generated code makes an object of a class the toolkit's XRC
// loader makes, which the designer holds as a foreign window: a maker of the
// class's record (model/toolkitclasses.h), which the record's rows name and
// which each room of the elements (the AUI classes, the ribbon, the books,
// the single controls) registers for the rows it serves, as the element
// kinds register (elements/elementgroups.h). The maker says what the
// loader's handler of the class does beyond the window every foreign window
// has: its constructor, the settings its kept tags give, the objects it adds
// inside (a ribbon's buttons, an info bar's), its pages, what it realises.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <utility>
#include <vector>

class wbForeignCtrlProxy;
class wbProxy;
class wxXmlNode;

// The tags an import kept of an object (a foreign window's own, or a page
// object's) that the loader reads on this platform, each with its text
// trimmed, in the order they came; none when the markup is not well-formed.
class wbKeptTags
{
public:
    explicit wbKeptTags(const wxString& markup);
    // The kept tags of the element's object.
    explicit wbKeptTags(wbProxy* element);

    // The text of the first tag of the name; empty when there is none.
    wxString Text(const wxString& name) const;
    bool Has(const wxString& name) const;
    // The text as the loader reads it (its escapes undone), for the code to
    // write as a literal: the file's text is never code.
    wxString PlainText(const wxString& name) const;
    // The tag's text read as a whole number as the loader reads one; false
    // when it is none (or there is no tag).
    bool Long(const wxString& name, long& value) const;
    const std::vector<std::pair<wxString, wxString>>& All() const { return m_tags; }

private:
    std::vector<std::pair<wxString, wxString>> m_tags;
};

// Like wbKeptTags, these read only the tags the loader reads on this
// platform.
// The expression of the kept picture tag's picture of the element (a file
// the project holds, or stock art of the client the loader asks for the tag
// of the element's class); wxNullBitmap without one.
wxString wbKeptPictureCode(wbProxy* element, const wxString& tag);
// The expression of the stock picture that a kept picture tag of the
// element names, as the loader makes it. Empty for a picture from a file,
// and when there is no such tag.
wxString wbKeptStockArtCode(wbProxy* element, const wxString& tag);
// The texts of the "item" tags of a kept list tag ("content"), as the file
// has them: the loader takes a list's items as they stand.
wxArrayString wbKeptListItems(const wxString& markup, const wxString& tag);

class wbLoaderMaker
{
public:
    virtual ~wbLoaderMaker() = default;

    // Whether the code makes the element as the loader does: by default
    // when the element is made in place ("Create in situ") and its class's
    // record says how the loader constructs it. Otherwise the window is
    // made or fetched as any foreign window's.
    virtual bool Makes(wbForeignCtrlProxy& element) const;
    // The statements that make the window into the variable. By default
    // the record's constructor (wbToolkitClass::m_arguments) with the
    // element's values, then the settings of GenerateSettingsCode and those
    // every window has.
    virtual wxString GenerateCreationCode(wbForeignCtrlProxy& element, const wxString& variable, int flags) const;
    // The arguments "{range}" stands for in the record's constructor (a
    // double spin control's range); none by default.
    virtual wxString RangeArguments(const wbKeptTags& kept) const;
    // What the loader sets once the window is made, from the kept tags.
    virtual wxString GenerateSettingsCode(wbForeignCtrlProxy& element, const wbKeptTags& kept,
                                          const wxString& variable) const;
    // What comes once the element's children are made (pages added, a bar
    // realised), after what every panel adds then.
    virtual wxString GeneratePostCreationCode(wbForeignCtrlProxy& element, int flags) const;
    // The statements that add an object the loader makes inside the
    // holder, which the designer keeps as a foreign window of that
    // pseudo-class (a ribbon button bar's "button"); empty when the code
    // adds none.
    virtual wxString GenerateItemCode(wbForeignCtrlProxy& holder, wbForeignCtrlProxy& item,
                                      const wxString& itemClass, int flags) const;
    // A kept tag the code makes for the class (the checked state of a
    // picture toggle), into code; false for a tag left to what every window
    // makes of its kept tags.
    virtual bool GenerateKeptTagCode(wbForeignCtrlProxy& element, const wxXmlNode* tag, const wxString& variable,
                                     wxString& code) const;
    // The headers the code needs beyond the class's own (the record's).
    virtual void AddHeaderIncludes(wbForeignCtrlProxy& element, wxArrayString& includes) const;
    // Whether the window holds the child windows the designer puts in it:
    // a book's pages, a ribbon's pages and panels. A control the loader
    // makes (a command link) has no client area for a child.
    virtual bool HoldsWindows() const { return false; }
    // Whether the window takes its tools and controls with the AUI tool
    // bar's calls (AddTool with that bar's signature, AddControl).
    virtual bool TakesAuiToolBarItems() const { return false; }
    // Whether the element stands for no window but lays windows out (an
    // AUI manager and its panes): the window around it parents the windows
    // inside it, and it adds nothing a panel adds once they are made.
    virtual bool IsWindowless(wbForeignCtrlProxy& element) const;
};

// Registers the maker for the classes of the record's rows it serves; a
// class registered again takes the newer maker.
void wbRegisterLoaderMaker(const wxString& className, const wbLoaderMaker* maker);
// Registers a maker class for the rows it declares in its static
// GetRows(): one maker a class, living as long as the program.
template <class T>
void wbRegisterLoaderMaker()
{
    static const T maker;
    for (const wxChar* row : T::GetRows())
        wbRegisterLoaderMaker(row, &maker);
}
// The maker of the class; null for a class none serves.
const wbLoaderMaker* wbFindLoaderMaker(const wxString& className);
// Every class a maker serves, sorted.
wxArrayString wbGetLoaderMadeClasses();
