// The tags that particular element classes add inside their XRC object:
// labels, values, ranges, item lists, bitmaps, tool bar and status bar
// settings, and the tags of custom controls.
//
// The table is keyed by the element classes' run-time names, so a row
// serves its class as soon as that class is part of the program.
#include "codegen/xrcexporter.h"

#include "base/text/stringlists.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

#include "base/text/markup.h"
#include "base/text/numbertext.h"
#include "base/ui/messages.h"
#include "codegen/stringliteral.h"
#include "elements/window/windowproxy.h"
#include "model/dialogdocument.h"
#include "model/modelservices.h"
#include "model/property.h"
#include "model/proxy.h"

namespace
{
// One element's export step, handed to the row's writer. The level is a reference because a writer
// that opens an object moves it, and the caller indents the element's children by the moved value.
// The settings refer to a local of WriteClassTagsOf, so a context must not be kept beyond the
// writer's call.
struct TagContext
{
    wbXRCExporter& exporter;
    wbProxy* element;
    int& level;
    const wbXRCSettings& settings;

    wxString String(const wxChar* name) const { return element->GetPropertyString(name); }
    wxString Display(const wxChar* name) const { return wbStringLiteral::GetDisplayString(String(name)); }
    long Long(const wxChar* name) const { return element->GetPropertyLong(name); }
    bool Bool(const wxChar* name) const { return element->GetPropertyBool(name); }

    // With evenWhenEmpty an empty label still goes out as an empty label tag; otherwise the tag is
    // left out and the loader falls back on its own default.
    void Label(bool evenWhenEmpty) const
    {
        const wxString label = Display(wxT("Label"));
        if (evenWhenEmpty || !label.empty())
            exporter.WriteTextTag(wxT("label"), label, level);
    }
    // Zero is written like other values, so the writers that want a default left out test the
    // value first. WriteRaw may still drop the line: when the element's own resource had left the
    // tag out and the value is what the loader gives for it.
    void Int(const wxChar* tag, const wxChar* name) const { exporter.WriteIntTag(tag, int(Long(name)), level); }
    // An empty property gives no tag. The value need not be a plain file name: the exporter writes
    // an art provider reference as stock attributes, and may name the XPM file a picture was
    // converted to.
    void Image(const wxChar* tag, const wxChar* name) const
    {
        const wxString value = String(name);
        if (!value.empty())
            exporter.WriteImageTagOf(element, value, tag, level);
    }
    // Unlike Image, this knows no art provider references and no conversion to XPM. Backslashes
    // become slashes, and the folder is dropped unless relative paths are retained: with that
    // setting off, media\clip.avi goes out as clip.avi behind the resource prefix.
    void File(const wxChar* tag, const wxChar* name) const
    {
        const wxString value = String(name);
        if (!value.empty())
            exporter.WriteFileTagOf(element, value, tag, level);
    }
    // For values that the loader takes literally, such as a URL or a wildcard: only markup
    // characters are escaped. Text in which the loader undoes backslash escapes has to go through
    // TextWhenSet.
    void StringWhenSet(const wxChar* tag, const wxString& value) const
    {
        if (!value.empty())
            exporter.WriteStringTag(tag, value, level);
    }
    // Adds the escapes of a C++ literal before those of markup, because the loader undoes them
    // when it reads a text. With StringWhenSet a backslash before an n in such a text would be
    // read as a line end.
    void TextWhenSet(const wxChar* tag, const wxString& value) const
    {
        if (!value.empty())
            exporter.WriteTextTag(tag, value, level);
    }
    // The "Strings" list, with its empty items as the generated C++ and the
    // design surface have them, and the position of the initial value in it.
    void ContentAndSelection(bool selection) const
    {
        const wxArrayString strings = SplitStringListItems(String(wxT("Strings")));
        exporter.WriteItemList(element, strings, level, wxT("content"));
        if (!selection)
            return;
        const wxString initial = Display(wxT("Initial value"));
        if (initial.empty())
            return;
        // The search respects case and takes the first of equal items. The position counts from
        // zero in the list just written: for red, green, blue an initial value of green gives 1. A
        // value that is not in the list writes no selection tag.
        const int index = strings.Index(initial, true);
        if (index != wxNOT_FOUND)
            exporter.WriteIntTag(wxT("selection"), index, level);
    }
};

// A number property as stored, whether the value is a number or a text.
double ReadDouble(wbProxy* element, const wxChar* name)
{
    // A property the element does not have reads as 0.0, which WriteSplitter treats as nothing to
    // write.
    wbProperty* property = element->GetConstProperties().FindProperty(name);
    if (!property)
        return 0.0;
    if (property->GetVariant().GetType() == wxT("string"))
        return StringToDouble(property->GetValueAsString());
    return property->GetValueAsDouble();
}

// The text of a custom property's value, numbers written the same in every
// locale.
wxString VariantText(const wxVariant& value)
{
    // The empty text makes WriteCustomControl leave the tag out.
    if (value.IsNull())
        return wxString();
    if (value.GetType() == wxT("double"))
    {
        // The shortest text that keeps the number, with a decimal point.
        wxString text = FormatXRCNumber(value.GetDouble(), 6);
        // Trailing zeros may be cut only behind a decimal point: without this test a text such as
        // 100 would shrink to 1.
        if (text.Find(wxT('.')) != wxNOT_FOUND)
        {
            // The zeros go first and the bare point after them: 2.500000 becomes 2.5, while
            // 10.000000 becomes 10. and then 10. The point stops the loop, so the zero of the 10
            // stays.
            while (text.EndsWith(wxT("0")))
                text.RemoveLast();
            if (text.EndsWith(wxT(".")))
                text.RemoveLast();
        }
        return text;
    }
    return value.MakeString();
}

// For classes that need no tags of their own. They still need a row, since a window class that
// matches none makes WriteClassTagsOf put up its warning.
int WriteNothing(TagContext&) { return 0; }

int WriteButton(TagContext& c)
{
    c.Label(false);
    if (c.Bool(wxT("Default")))
        c.exporter.WriteIntTag(wxT("default"), 1, c.level);
    return 0;
}

// The pictures of the states are independent of each other: each tag appears only when its own
// property names a picture.
int WriteBitmapButton(TagContext& c)
{
    c.Image(wxT("bitmap"), wxT("Bitmap"));
    c.Image(wxT("selected"), wxT("Bitmap (selected)"));
    c.Image(wxT("focus"), wxT("Bitmap (focused)"));
    c.Image(wxT("disabled"), wxT("Bitmap (disabled)"));
    c.Image(wxT("hover"), wxT("Bitmap (hover)"));
    return 0;
}

// The picture is fixed here, not read from a property, but it takes the same way as a chosen one
// and so gets the resource prefix or the preview's memory location.
int WriteContextHelpButton(TagContext& c)
{
    c.exporter.WriteImageTagOf(c.element, wxT("csquery.xpm"), wxT("bitmap"), c.level);
    return 0;
}

// The state is written when it is off too, as 0.
int WriteCheckBox(TagContext& c)
{
    c.Label(false);
    c.exporter.WriteBoolTag(wxT("checked"), c.Bool(wxT("Initial value")), c.level);
    return 0;
}

int WriteContentAndSelection(TagContext& c)
{
    c.ContentAndSelection(true);
    return 0;
}

// Used for the check list box, whose initial value is not looked up and gives no selection tag.
int WriteContentOnly(TagContext& c)
{
    c.ContentAndSelection(false);
    return 0;
}

int WriteRadioBox(TagContext& c)
{
    c.Label(true);
    c.Int(wxT("dimension"), wxT("Major dimension count"));
    const long selection = c.Long(wxT("Initial value"));
    // A negative number stands for no selection and is not written; 0 is written and selects the
    // first item.
    if (selection >= 0)
        c.exporter.WriteIntTag(wxT("selection"), int(selection), c.level);
    wxArrayString items;
    SplitByBar(c.String(wxT("Items")), items);
    // The loader refuses a radio box without items.
    if (items.empty())
        items.Add(wxT("Dummy"));
    c.exporter.WriteItemList(c.element, items, c.level, wxT("content"));
    return 0;
}

int WriteRadioButton(TagContext& c)
{
    c.Label(false);
    c.exporter.WriteBoolTag(wxT("value"), c.Bool(wxT("Initial value")), c.level);
    return 0;
}

int WriteTextCtrl(TagContext& c)
{
    c.TextWhenSet(wxT("value"), c.Display(wxT("Initial value")));
    const long maxLength = c.Long(wxT("Max length"));
    // Zero or less means no limit, which the loader assumes when the tag is missing.
    if (maxLength >= 1)
        c.exporter.WriteIntTag(wxT("maxlength"), int(maxLength), c.level);
    return 0;
}

// The three numbers go out together, zeros included, and the bounds are not compared with the
// value here.
int WriteRange(TagContext& c)
{
    c.Int(wxT("value"), wxT("Initial value"));
    c.Int(wxT("min"), wxT("Minimum value"));
    c.Int(wxT("max"), wxT("Maximum value"));
    return 0;
}

int WriteGauge(TagContext& c)
{
    c.Int(wxT("value"), wxT("Initial value"));
    c.Int(wxT("range"), wxT("Range"));
    return 0;
}

int WriteScrollBar(TagContext& c)
{
    c.Int(wxT("value"), wxT("Initial value"));
    c.Int(wxT("range"), wxT("Range"));
    c.Int(wxT("thumbsize"), wxT("Thumb size"));
    c.Int(wxT("pagesize"), wxT("Page size"));
    return 0;
}

int WriteStaticText(TagContext& c)
{
    c.Label(true);
    const long wrap = c.Long(wxT("Wrapping width"));
    // -1 stands for no wrapping. Other values are written as they are, 0 too.
    if (wrap != -1)
        c.exporter.WriteIntTag(wxT("wrap"), int(wrap), c.level);
    return 0;
}

int WriteStaticBitmap(TagContext& c)
{
    c.Image(wxT("bitmap"), wxT("Bitmap"));
    return 0;
}

int WriteStaticBox(TagContext& c)
{
    c.Label(false);
    return 0;
}

int WriteNotebook(TagContext& c)
{
    const wxString& target = c.settings.m_targetWxVersion;
    // The tag is written only for a project that names a target version up to and including 2.5.1.
    // A target of any version counts as a newer one and gets no tag.
    if (!IsAnyVersion(target) && !IsVersionGreater(target, wxT("2.5.1")))
        c.exporter.WriteBoolTag(wxT("usenotebooksizer"), c.Bool(wxT("Notebook sizer")), c.level);
    return 0;
}

int WriteRichText(TagContext& c)
{
    c.TextWhenSet(wxT("value"), c.Display(wxT("Initial value")));
    return 0;
}

int WriteAnimation(TagContext& c)
{
    c.File(wxT("animation"), wxT("Animation"));
    // The animation itself is written as a file, this stand-still picture as an image, so only the
    // latter may be an art provider reference or a converted XPM.
    c.Image(wxT("inactive-bitmap"), wxT("Inactive bitmap"));
    return 0;
}

int WriteMedia(TagContext& c)
{
    c.File(wxT("filename"), wxT("Filename"));
    return 0;
}

int WriteHyperlink(TagContext& c)
{
    c.TextWhenSet(wxT("label"), c.Display(wxT("Label")));
    c.StringWhenSet(wxT("url"), c.String(wxT("URL")));
    return 0;
}

int WriteDirCtrl(TagContext& c)
{
    c.StringWhenSet(wxT("defaultfolder"), c.Display(wxT("Default folder")));
    c.StringWhenSet(wxT("filter"), c.Display(wxT("Filter")));
    c.Int(wxT("defaultfilter"), wxT("Default filter"));
    return 0;
}

int WriteColourPicker(TagContext& c)
{
    const wxString colour = c.String(wxT("Default colour"));
    // The property's text has no leading hash, which the loader needs to read a colour by its
    // digits: FF8000 goes out as #FF8000. An unset colour writes nothing, as a hash alone would be
    // no colour.
    if (!colour.empty())
        c.exporter.WriteStringTag(wxT("value"), wxT("#") + colour, c.level);
    return 0;
}

int WriteFontPicker(TagContext& c)
{
    // The same font writer serves the window's own font. Because the tag here is not named font,
    // it neither treats the description as inherited from the parent nor adds the kept font tags.
    // An empty property writes nothing.
    c.exporter.WriteFontOf(c.element, c.level, wxT("Default font"), wxT("value"));
    return 0;
}

int WriteFilePicker(TagContext& c)
{
    c.StringWhenSet(wxT("value"), c.String(wxT("Default filename")));
    // Written even when empty, in contrast to the file name and the wildcard around it.
    c.exporter.WriteTextTag(wxT("message"), c.Display(wxT("Message")), c.level);
    c.StringWhenSet(wxT("wildcard"), c.Display(wxT("Wildcard")));
    return 0;
}

int WriteDirPicker(TagContext& c)
{
    c.StringWhenSet(wxT("value"), c.String(wxT("Default filename")));
    c.exporter.WriteTextTag(wxT("message"), c.String(wxT("Message")), c.level);
    return 0;
}

int WriteCollapsiblePane(TagContext& c)
{
    c.exporter.WriteBoolTag(wxT("collapsed"), c.Bool(wxT("Collapsed")), c.level);
    c.exporter.WriteTextTag(wxT("label"), c.Display(wxT("Label")), c.level);
    // The pane's children belong to its pane window.
    c.exporter.WriteRaw(wxT("<object class=\"panewindow\">"), c.level);
    // The level step and the returned 1 belong together: ExportElement goes back by 2 and writes
    // one closing tag for each object counted. With the pane's tags at level 6, the children stand
    // at 8, the pane window closes at 6 and the pane itself at 4. Changing one without the other
    // leaves the XML unbalanced or misaligned.
    c.level += 2;
    return 1;
}

int WriteHtmlWindow(TagContext& c)
{
    c.StringWhenSet(wxT("url"), c.String(wxT("URL")));
    c.TextWhenSet(wxT("htmlcode"), c.String(wxT("HTML code")));
    return 0;
}

int WriteSplitter(TagContext& c)
{
    // Case does not matter, and an empty or unknown text counts as vertical.
    const bool horizontal = c.String(wxT("Orientation")).Lower() == wxT("horizontal");
    c.exporter.WriteStringTag(wxT("orientation"), horizontal ? wxT("horizontal") : wxT("vertical"), c.level);
    c.Int(wxT("sashpos"), wxT("Sash position"));
    c.Int(wxT("minsize"), wxT("Minimum pane size"));
    // The property may be held as a text, hence ReadDouble. Zero is left out; other values are
    // rounded to two decimals, so 0.333 goes out as 0.33.
    const double gravity = ReadDouble(c.element, wxT("Gravity"));
    // The loader reads the number with a decimal point whatever the locale.
    if (gravity != 0.0)
        c.exporter.WriteStringTag(wxT("gravity"), FormatXRCNumber(gravity, 2), c.level);
    return 0;
}

int WriteScrolledWindow(TagContext& c)
{
    c.exporter.WriteStringTag(wxT("scrollrate"),
                              wxString::Format(wxT("%ld,%ld"), c.Long(wxT("PPU X")), c.Long(wxT("PPU Y"))), c.level);
    c.Int(wxT("unitsx"), wxT("Units X"));
    c.Int(wxT("unitsy"), wxT("Units Y"));
    return 0;
}

int WriteWizardPage(TagContext& c)
{
    c.Image(wxT("bitmap"), wxT("Bitmap"));
    return 0;
}

int WriteToolBar(TagContext& c)
{
    const long separation = c.Long(wxT("Tool separation"));
    // Separation and packing are written only when they differ from 5 and 1, so that an untouched
    // tool bar leaves them to the toolkit.
    if (separation != 5)
        c.exporter.WriteIntTag(wxT("separation"), int(separation), c.level);
    const long packing = c.Long(wxT("Tool packing"));
    if (packing != 1)
        c.exporter.WriteIntTag(wxT("packing"), int(packing), c.level);
    const long marginWidth = c.Long(wxT("Margin width"));
    const long marginHeight = c.Long(wxT("Margin height"));
    // Both margins share one tag, so one that is set brings the other along: 0 and 2 give 0,2.
    if (marginWidth != 0 || marginHeight != 0)
        c.exporter.WriteStringTag(wxT("margins"), wxString::Format(wxT("%ld,%ld"), marginWidth, marginHeight),
                                  c.level);
    const long bitmapWidth = c.Long(wxT("Bitmap width"));
    const long bitmapHeight = c.Long(wxT("Bitmap height"));
    // 16 by 15 is the toolkit's default tool size. A change in either direction writes both
    // numbers, as in 16,16.
    if (bitmapWidth != 16 || bitmapHeight != 15)
        c.exporter.WriteStringTag(wxT("bitmapsize"), wxString::Format(wxT("%ld,%ld"), bitmapWidth, bitmapHeight),
                                  c.level);
    wbProxy* parent = c.element->GetParent();
    bool managed = false;
    // The cast below is valid only for window elements, so the class is tested first; an element
    // of another kind counts as not managed.
    if (c.element->IsKindOfClass(wxT("wbWindowProxy")))
        managed = static_cast<wbWindowProxy*>(c.element)->IsAuiManaged();
    // The loader makes a tool bar the frame's own when its parent is a frame, unless this tag
    // forbids it. It is written for a bar without a parent, for one inside another kind of window,
    // and for one under AUI management, where the frame must not lay it out as well.
    if (!parent || !parent->IsKindOfClass(wxT("wbFrameProxy")) || managed)
        c.exporter.WriteIntTag(wxT("dontattachtoframe"), 1, c.level);
    return 0;
}

int WriteToolBarButton(TagContext& c)
{
    wxString bitmap = c.String(wxT("Bitmap"));
    // A tool without a picture gets a blank one, so the bitmap tag is present for every button.
    if (bitmap.empty())
        bitmap = wxT("blanktool.xpm");
    c.exporter.WriteImageTagOf(c.element, bitmap, wxT("bitmap"), c.level);
    c.Image(wxT("bitmap2"), wxT("Bitmap (disabled)"));
    c.Label(false);
    c.TextWhenSet(wxT("tooltip"), c.String(wxT("Tooltip")));
    c.TextWhenSet(wxT("longhelp"), c.String(wxT("Help text")));
    // Only these two spellings, case included, add a tag; every other kind is loaded as a normal
    // tool.
    const wxString kind = c.String(wxT("Kind"));
    if (kind == wxT("Check"))
        c.exporter.WriteIntTag(wxT("toggle"), 1, c.level);
    else if (kind == wxT("Radio"))
        c.exporter.WriteIntTag(wxT("radio"), 1, c.level);
    // An element that lacks the property is not taken for a disabled one. Enabled tools write
    // nothing, as that is the loader's default.
    if (c.element->HasProperty(wxT("Enabled")) && !c.Bool(wxT("Enabled")))
        c.exporter.WriteIntTag(wxT("enabled"), 0, c.level);
    return 0;
}

int WriteStatusBar(TagContext& c)
{
    c.Int(wxT("fields"), wxT("Field count"));
    wxString widths = c.String(wxT("Field widths"));
    // The property separates the widths by bars, the loader expects commas: 100|-1|-2 becomes
    // 100,-1,-2.
    widths.Replace(wxT("|"), wxT(","));
    c.exporter.WriteStringTag(wxT("widths"), widths, c.level);
    return 0;
}

// Writes the tags of the control it stands for first, then those its custom control description
// maps from properties. The properties are read from the custom element itself, not from the inner
// one.
int WriteCustomControl(TagContext& c)
{
    int open = 0;
    if (c.element->IsKindOfClass(wxT("wbCustomCtrlProxy")))
    {
        wbProxy* inner = c.element->GetTargetProxy();
        // An element that is its own target would come back to this row and recurse without end.
        // The count of objects the inner writer left open is kept, since both returns below must
        // pass it on for the closing tags to match.
        if (inner && inner != c.element)
            open = c.exporter.WriteClassTagsOf(inner, c.level);
    }
    wbXRCCustomControlInfo info;
    // Without a description there are no further tags, which is no error; the inner control's tags
    // stand alone.
    if (!wbXRCExporter::FindCustomControlInfo(c.element, info))
        return open;
    for (const wbXRCCustomControlInfo::Tag& tag : info.m_tags)
    {
        // An entry without a tag name, or below one whose property the element lacks or whose
        // value is empty, is passed over and the rest still go out.
        if (tag.m_tag.empty())
            continue;
        wbProperty* property = c.element->GetConstProperties().FindProperty(tag.m_propertyName);
        if (!property)
            continue;
        const wxString text = VariantText(property->GetVariant());
        if (!text.empty())
            c.exporter.WriteStringTag(tag.m_tag, text, c.level);
    }
    return open;
}

// The result is the number of object tags the writer opened and did not close. For each of them it
// must also have raised the level by 2, because ExportElement undoes exactly that after the
// children. A writer that opens nothing returns 0.
typedef int (*TagWriter)(TagContext&);

// One row per set of classes that share a writer. A new window class needs its name in a row, or
// the export warns of it; a name may stand in an existing row when that writer's property names
// fit.
struct ClassTagRow
{
    // Element class names, separated by blanks.
    const wxChar* classes;
    // The row also serves classes derived from those named.
    bool derived;
    TagWriter write;
};

// Tested in this order; the first row that matches writes the tags.
const ClassTagRow kClassTagRows[] = {
    {wxT("wbButtonProxy"), false, WriteButton},
    {wxT("wbBitmapButtonProxy"), false, WriteBitmapButton},
    {wxT("wbContextHelpButtonProxy"), false, WriteContextHelpButton},
    {wxT("wbCheckBoxProxy wbToggleButtonProxy"), false, WriteCheckBox},
    {wxT("wbChoiceProxy wbComboBoxProxy"), false, WriteContentAndSelection},
    {wxT("wbRadioBoxProxy"), false, WriteRadioBox},
    {wxT("wbRadioButtonProxy"), false, WriteRadioButton},
    {wxT("wbListBoxProxy"), false, WriteContentAndSelection},
    {wxT("wbCheckListBoxProxy"), false, WriteContentOnly},
    {wxT("wbTextCtrlProxy wbSearchCtrlProxy"), false, WriteTextCtrl},
    {wxT("wbSliderProxy wbSpinCtrlProxy wbSpinButtonProxy"), false, WriteRange},
    {wxT("wbGaugeProxy"), false, WriteGauge},
    {wxT("wbScrollBarProxy"), false, WriteScrollBar},
    {wxT("wbStaticTextProxy"), false, WriteStaticText},
    {wxT("wbStaticBitmapProxy"), false, WriteStaticBitmap},
    {wxT("wbStaticLineProxy"), false, WriteNothing},
    {wxT("wbStaticBoxProxy"), false, WriteStaticBox},
    {wxT("wbNotebookProxy"), false, WriteNotebook},
    {wxT("wbAuiNotebookProxy wbListbookProxy wbChoicebookProxy wbTreebookProxy wbToolbookProxy"), false,
     WriteNothing},
    {wxT("wbRichTextCtrlProxy"), false, WriteRichText},
    {wxT("wbAnimationCtrlProxy"), false, WriteAnimation},
    {wxT("wbMediaCtrlProxy"), false, WriteMedia},
    {wxT("wbHtmlListBoxProxy"), true, WriteContentAndSelection},
    {wxT("wbComboCtrlProxy"), true, WriteContentAndSelection},
    {wxT("wbHyperlinkCtrlProxy"), false, WriteHyperlink},
    {wxT("wbTreeCtrlProxy wbListCtrlProxy"), false, WriteNothing},
    {wxT("wbDirCtrlProxy"), false, WriteDirCtrl},
    {wxT("wbForeignCtrlProxy"), false, WriteNothing},
    {wxT("wbCustomCtrlProxy wbCustomBookProxy"), false, WriteCustomControl},
    {wxT("wbSpacerProxy wbGridProxy wbCalendarCtrlProxy wbDatePickerCtrlProxy"), false, WriteNothing},
    {wxT("wbColourPickerCtrlProxy"), false, WriteColourPicker},
    {wxT("wbFontPickerCtrlProxy"), false, WriteFontPicker},
    {wxT("wbFilePickerCtrlProxy"), false, WriteFilePicker},
    {wxT("wbDirPickerCtrlProxy"), false, WriteDirPicker},
    {wxT("wbCollapsiblePaneProxy"), false, WriteCollapsiblePane},
    {wxT("wbSashWindowProxy"), false, WriteNothing},
    {wxT("wbHtmlWindowProxy"), false, WriteHtmlWindow},
    {wxT("wbSplitterWindowProxy"), false, WriteSplitter},
    {wxT("wbScrolledWindowProxy"), false, WriteScrolledWindow},
    {wxT("wbPanelProxy wbGLCanvasProxy"), false, WriteNothing},
    {wxT("wbWizardPageProxy"), false, WriteWizardPage},
    {wxT("wbWizardProxy"), false, WriteNothing},
    {wxT("wbToolBarProxy"), false, WriteToolBar},
    {wxT("wbToolBarButtonProxy"), false, WriteToolBarButton},
    {wxT("wbToolBarSeparatorProxy wbAuiToolBarProxy wbAuiToolBarButtonProxy wbAuiToolBarSeparatorProxy "
         "wbAuiToolBarLabelProxy wbAuiToolBarSpacerProxy"),
     false, WriteNothing},
    {wxT("wbStatusBarProxy"), false, WriteStatusBar},
    {wxT("wbMenuBarProxy"), false, WriteNothing},
};

// Names are compared whole, so wbToolBarProxy does not also catch wbToolBarButtonProxy. With
// derived false, a class derived from a named one does not match and needs a row of its own.
bool RowMatches(const ClassTagRow& row, wbProxy* element)
{
    // This mode skips empty tokens, so repeated or trailing blanks yield no empty class name. A
    // list split over two literals still needs a blank at the joint, or two names run together.
    wxStringTokenizer names(row.classes, wxT(" "), wxTOKEN_STRTOK);
    while (names.HasMoreTokens())
    {
        const wxString name = names.GetNextToken();
        if (row.derived ? element->IsKindOfClass(name) : element->IsExactlyClass(name))
            return true;
    }
    return false;
}
}  // namespace

int wbXRCExporter::WriteClassTags(wbDialogDocument* document, wbProxy* element, wxOutputStream& stream, int& level)
{
    // The document only stands in for a missing element; an element that is given wins. With
    // neither, nothing is written and no object is open.
    if (!element && document)
        element = document->GetElement();
    if (!element)
        return 0;
    // The stream is put back afterwards, so that a call made during a running export does not
    // divert the rest of it. The level is not restored: it stays raised for the objects the
    // returned count reports.
    wxOutputStream* previous = m_stream;
    m_stream = &stream;
    const int open = WriteClassTagsOf(element, level);
    m_stream = previous;
    return open;
}

// Expects the output stream to be set already, as WriteRaw silently writes nothing without one.
// Custom controls call this again for their inner element.
int wbXRCExporter::WriteClassTagsOf(wbProxy* element, int& level)
{
    // A copy that lives until the writer returns, as the context holds only a reference to it.
    const wbXRCSettings settings = wbXRCSettings::For(element);
    for (const ClassTagRow& row : kClassTagRows)
    {
        if (!RowMatches(row, element))
            continue;
        TagContext context{*this, element, level, settings};
        return row.write(context);
    }
    // Reached when no row matched. Only window elements are reported; others, such as sizers, pass
    // in silence. The export goes on after the message, with the object holding just its common
    // tags.
    if (element->IsKindOfClass(wxT("wbWindowProxy")))
        AskUser(wxString::Format(_("Unrecognised control class %s"), element->GetClassInfo()->GetClassName()),
                _("XRC Output"), wxOK | wxICON_WARNING, wbGetModelServices().GetTopLevelFrame());
    return 0;
}
