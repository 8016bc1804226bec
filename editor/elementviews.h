// The element views as the element model and the other panes reach them:
// each design has at most one view, that of its top-level document, and
// these find it and ask it what the model needs (its code pages, its class
// pages, its property editor). None of them needs a view to exist.
#pragma once

class wxString;
class wxVariant;
class pmDocument;
class wbDialogView;
class wbProperty;
class wbProxy;

class wbElementViews
{
public:
    // The view that shows the design the document belongs to.
    static wbDialogView* FindView(pmDocument* document);
    static bool IsShowingElementCode(pmDocument* document);
    static void ReloadCodeTab(pmDocument* document, bool header, const wxString& filename);
    // Makes the code pages again when they show the document.
    static bool RefreshCodeTabs(pmDocument* document, int flags);
    // Saving the document: its code pages' edits go to its files first,
    // and the pages show the files again once they were regenerated.
    static void SaveCodeTabEdits(pmDocument* document);
    static void ShowWrittenCode(pmDocument* document);
    static bool NotifyFilenameChanged(wbProxy* element, const wxString& propertyName, const wxString& previous,
                                      const wxString& current);
    // An element's typed setter asks for an undoable change: the property
    // editor of the view that shows the element applies it. False when no
    // editor took it (no view, or a change under way, whose step the
    // value then joins): the setter stores the value itself.
    static bool ApplyUndoablePropertyChange(wbProxy* element, wbProperty* property, const wxVariant& value);
    // The property editor that shows the element shows its rows again.
    static void RefreshPropertyEditor(wbProxy* element);
    // The "Variables" and "Event handlers" pages show the document's
    // entries again where they show that document (after undo and redo, or
    // the model renamed handlers).
    static void RefreshClassPages(pmDocument* document);
};
