// The ribbon the toolkit's XRC loader makes (its ribbon handler) that the
// designer holds as foreign windows: a ribbon bar with its art, its pages
// ("page" or wxRibbonPage), panels ("panel" or wxRibbonPanel), button bars
// with their buttons and galleries with their items, each made by the
// generated code as the handler makes it and the bar realised once its
// pages are made.
#pragma once

#include "elements/loadermaker.h"

#include <vector>

class wbRibbonBarMaker : public wbLoaderMaker
{
public:
    static std::vector<const wxChar*> GetRows();
    // "art-provider" ("default", "aui" or "msw") gives the bar its art.
    wxString GenerateSettingsCode(wbForeignCtrlProxy& element, const wbKeptTags& kept,
                                  const wxString& variable) const override;
    // The bar lays out its pages once realised, as the loader realises it.
    wxString GeneratePostCreationCode(wbForeignCtrlProxy& element, int flags) const override;
    void AddHeaderIncludes(wbForeignCtrlProxy& element, wxArrayString& includes) const override;
    bool HoldsWindows() const override { return true; }
};

class wbRibbonPageMaker : public wbLoaderMaker
{
public:
    static std::vector<const wxChar*> GetRows();
    // The loader realises each page once its panels are made, which lays
    // the page out before its bar does.
    wxString GeneratePostCreationCode(wbForeignCtrlProxy& element, int flags) const override;
    bool HoldsWindows() const override { return true; }
};

class wbRibbonPanelMaker : public wbLoaderMaker
{
public:
    static std::vector<const wxChar*> GetRows();
    // The loader fits a panel's sizer to the panel, which gives the panel
    // the least size it lays its windows out in.
    wxString GeneratePostCreationCode(wbForeignCtrlProxy& element, int flags) const override;
    bool HoldsWindows() const override { return true; }
};

class wbRibbonButtonBarMaker : public wbLoaderMaker
{
public:
    static std::vector<const wxChar*> GetRows();
    // Its buttons ("button"), with their four pictures, kind, help and
    // state.
    wxString GenerateItemCode(wbForeignCtrlProxy& holder, wbForeignCtrlProxy& item, const wxString& itemClass,
                              int flags) const override;
    bool HoldsWindows() const override { return true; }
};

class wbRibbonGalleryMaker : public wbLoaderMaker
{
public:
    static std::vector<const wxChar*> GetRows();
    // Its items ("item"), each with its picture.
    wxString GenerateItemCode(wbForeignCtrlProxy& holder, wbForeignCtrlProxy& item, const wxString& itemClass,
                              int flags) const override;
    bool HoldsWindows() const override { return true; }
};
