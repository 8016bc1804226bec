// The single controls the toolkit's XRC loader makes that the designer holds
// as foreign windows, each made by the generated code as the loader's
// handler makes it, with the extras that handler reads (model/
// toolkitclasses.h holds their records, elements/loadermaker.h the makers'
// interface): plain constructions, a banner's texts, gradient and picture,
// an info bar's effects and buttons, a running activity indicator, a double
// spin's range and digits, an editable list box's strings, a picture
// toggle's state, a data view tree's and a list view's image lists, a list
// view's columns and items, and the loader's placeholder panel.
#pragma once

#include "elements/loadermaker.h"

#include <vector>

// A window the loader constructs with its record's arguments and nothing
// more: a styled text control, a time picker, a command link, the data
// views, a file control, an MDI child frame.
class wbPlainLoaderMaker : public wbLoaderMaker
{
public:
    static std::vector<const wxChar*> GetRows();
};

class wbBannerWindowMaker : public wbLoaderMaker
{
public:
    static std::vector<const wxChar*> GetRows();
    wxString GenerateSettingsCode(wbForeignCtrlProxy& element, const wbKeptTags& kept,
                                  const wxString& variable) const override;
    // A banner the code makes may show a stock picture.
    void AddHeaderIncludes(wbForeignCtrlProxy& element, wxArrayString& includes) const override;
};

class wbInfoBarMaker : public wbLoaderMaker
{
public:
    static std::vector<const wxChar*> GetRows();
    wxString GenerateSettingsCode(wbForeignCtrlProxy& element, const wbKeptTags& kept,
                                  const wxString& variable) const override;
    // Its buttons ("button"), with their labels.
    wxString GenerateItemCode(wbForeignCtrlProxy& holder, wbForeignCtrlProxy& item, const wxString& itemClass,
                              int flags) const override;
};

class wbActivityIndicatorMaker : public wbLoaderMaker
{
public:
    static std::vector<const wxChar*> GetRows();
    wxString GenerateSettingsCode(wbForeignCtrlProxy& element, const wbKeptTags& kept,
                                  const wxString& variable) const override;
};

class wbSpinCtrlDoubleMaker : public wbLoaderMaker
{
public:
    static std::vector<const wxChar*> GetRows();
    wxString RangeArguments(const wbKeptTags& kept) const override;
    wxString GenerateSettingsCode(wbForeignCtrlProxy& element, const wbKeptTags& kept,
                                  const wxString& variable) const override;
};

class wbEditableListBoxMaker : public wbLoaderMaker
{
public:
    static std::vector<const wxChar*> GetRows();
    // The list's strings, once the window is set up (its focus given), as
    // the loader adds them.
    wxString GeneratePostCreationCode(wbForeignCtrlProxy& element, int flags) const override;
};

// A toggle button showing a picture: its "checked" state is set once made.
class wbBitmapToggleButtonMaker : public wbLoaderMaker
{
public:
    static std::vector<const wxChar*> GetRows();
    bool GenerateKeptTagCode(wbForeignCtrlProxy& element, const wxXmlNode* tag, const wxString& variable,
                             wxString& code) const override;
};

// A data view tree's image list, as the loader gives it.
class wbDataViewTreeCtrlMaker : public wbLoaderMaker
{
public:
    static std::vector<const wxChar*> GetRows();
    bool GenerateKeptTagCode(wbForeignCtrlProxy& element, const wxXmlNode* tag, const wxString& variable,
                             wxString& code) const override;
};

// A list view, which the loader makes as a list control's subclass: its
// image lists and its columns and items as a list control's.
class wbListViewMaker : public wbLoaderMaker
{
public:
    static std::vector<const wxChar*> GetRows();
    bool GenerateKeptTagCode(wbForeignCtrlProxy& element, const wxXmlNode* tag, const wxString& variable,
                             wxString& code) const override;
    wxString GenerateItemCode(wbForeignCtrlProxy& holder, wbForeignCtrlProxy& item, const wxString& itemClass,
                              int flags) const override;
};

// The loader's placeholder ("unknown"): a panel, named after the object
// with "_container" added, to which the program attaches a window of its
// own by the object's name.
class wbPlaceholderMaker : public wbLoaderMaker
{
public:
    static std::vector<const wxChar*> GetRows();
    bool Makes(wbForeignCtrlProxy& element) const override;
    wxString GenerateCreationCode(wbForeignCtrlProxy& element, const wxString& variable, int flags) const override;
};
