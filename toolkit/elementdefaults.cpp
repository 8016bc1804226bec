/*
 * Builds the sizer-item values that each kind of element starts from, and carries the user's
 * edited values between the catalogue and a configuration file with one group per kind. Saving
 * runs from SaveDefaults through WriteDefaults to WriteValue, and loading from LoadDefaults
 * through ReadDefaults to ReadValue. The property set in memory leads in both directions: its
 * names are the keys and its types choose the conversion, so a key in the file without a matching
 * property is ignored. The catalogue must hold its kinds before loading, because groups are
 * matched to existing descriptions by name and add none.
 */
#include "toolkit/elementdefaults.h"

#include "base/files/textfile.h"
#include "base/text/markup.h"
#include "base/text/stringlists.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "toolkit/elementdescription.h"
#include "toolkit/elementdescriptions.h"

#include <wx/convauto.h>
#include <wx/ffile.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sizer.h>

namespace
{

// Keys of a kind's group before its default values.
const wxChar* const categoryKey = wxT("CategoryName");
const wxChar* const useDefaultsKey = wxT("UseDefaults");
const wxChar* const appKindsKey = wxT("AppKinds");
// Joins the app kinds into one value and splits them again, so writing and reading must use the
// same text: kinds A and B are stored as A|B.
const wxChar* const appKindsSeparator = wxT("|");

// Line-ending kind of the safe save for CR LF: the file is shared with the
// Windows build of the program.
const int crLfLineEnds = 3;

// The property's name comes from the name inside the variant, as no other argument carries it. The
// new property is handed over to the set; callers here use the returned pointer just to add
// choices or version limits and do not delete it.
wbProperty* AddDefault(wbProperties& properties, const wxString& help, const wxVariant& value,
                       const wxString& editor = wxEmptyString,
                       const wxString& styleGroup = wxEmptyString,
                       const wxString& exclusiveGroup = wxEmptyString, int flag = 0)
{
    return properties.AddProperty(new wbProperty(help, value, editor, styleGroup, exclusiveGroup, flag));
}

// The parameter type fixes the variant's type as long, which is what WriteValue and ReadValue
// later branch on.
wxVariant Long(long value, const wxChar* name) { return wxVariant(value, name); }
wxVariant Bool(bool value, const wxChar* name) { return wxVariant(value, name); }

// Writes one value under the property's name in the config's current group, so the caller must
// have set the path. The type names are those of wxVariant; a choice such as AlignH holds a string
// and takes the first branch. A type outside the four is logged and skipped, and the caller's loop
// goes on.
void WriteValue(wxFileConfig& config, const wbProperty& property)
{
    const wxString type = property.GetType();
    const wxString name = property.GetName();
    if (type == wxT("string"))
        config.Write(name, property.GetValueAsString());
    else if (type == wxT("bool"))
        config.Write(name, property.GetValueAsBool());
    else if (type == wxT("long"))
        config.Write(name, property.GetValueAsLong());
    else if (type == wxT("double"))
        config.Write(name, property.GetValueAsDouble());
    else
        wxLogError(_("Type %s was not recognised"), type);
}

// A key the file lacks leaves the built-in value in place: a kind whose
// defaults were never edited is written without value keys, and reading it
// back must not blank out its defaults.
void ReadValue(const wxFileConfig& config, wbProperty& property)
{
    // The branches must match those of WriteValue, or a value would be saved that cannot be read
    // back.
    const wxString type = property.GetType();
    const wxString name = property.GetName();
    if (type == wxT("string"))
    {
        wxString value;
        if (config.Read(name, &value))
            property.SetValue(value);
    }
    else if (type == wxT("bool"))
    {
        bool value = false;
        if (config.Read(name, &value))
            property.SetValue(value);
    }
    else if (type == wxT("long"))
    {
        // The zero does not reach the property: Read also answers false when the text is no
        // number, and then the built-in value stays.
        long value = 0;
        if (config.Read(name, &value))
            property.SetValue(value);
    }
    else if (type == wxT("double"))
    {
        double value = 0;
        if (config.Read(name, &value))
            property.SetValue(value);
    }
    else
        wxLogError(_("Type %s was not recognised"), type);
}

} // namespace

// The names given here do double duty: they are the keys in the defaults file and the names by
// which values are matched to a new element's properties. Renaming one makes values saved under
// the old name go unread. The function only appends, so a set that is to be refilled has to be
// cleared first.
void wbDefineSizerItemDefaults(wbProperties& properties)
{
    AddDefault(properties, wxT("The X position. -1 indicates the default position."), Long(-1, wbPROP_X));
    AddDefault(properties, wxT("The Y position. -1 indicates the default position."), Long(-1, wbPROP_Y));
    AddDefault(properties, _("The item width. Set this to -1 to use the default width."),
               Long(-1, wbPROP_WIDTH));
    AddDefault(properties, _("The item height. Set this to -1 to use the default height."),
               Long(-1, wbPROP_HEIGHT));

    // The start value has to be one of the choices added below, here Centre.
    wbProperty* alignH = AddDefault(properties, _("Horizontal alignment of the item"),
                                    wxVariant(wxString(wxT("Centre")), wxT("AlignH")), wxT("choice"));
    for (const wxChar* choice : { wxT("Left"), wxT("Right"), wxT("Centre"), wxT("Expand") })
        alignH->AddChoice(choice);
    wbProperty* alignV = AddDefault(properties, wxT("Vertical alignment of the item"),
                                    wxVariant(wxString(wxT("Centre")), wxT("AlignV")), wxT("choice"));
    for (const wxChar* choice : { wxT("Top"), wxT("Bottom"), wxT("Centre"), wxT("Expand") })
        alignV->AddChoice(choice);

    AddDefault(properties,
               wxT("Amount that the item can stretch in its main orientation. Zero if it cannot stretch."),
               Long(0, wbPROP_STRETCH_FACTOR));
    // Works together with the four side flags that follow: all are on, so the built-in result is a
    // border of 5 on every side.
    AddDefault(properties, wxT("The border size."), Long(5, wbPROP_BORDER));

    // The variant is named after the wxWidgets flag, while the last argument holds the flag's bit
    // itself.
    AddDefault(properties, wxT("Check to use a left border."), Bool(true, wxT("wxLEFT")),
               wxEmptyString, wxT("border-style"), wxEmptyString, wxLEFT);
    AddDefault(properties, wxT("Check to use a right border."), Bool(true, wxT("wxRIGHT")),
               wxEmptyString, wxT("border-style"), wxEmptyString, wxRIGHT);
    AddDefault(properties, wxT("Check to use a top border."), Bool(true, wxT("wxTOP")),
               wxEmptyString, wxT("border-style"), wxEmptyString, wxTOP);
    AddDefault(properties, wxT("Check to use a bottom border."), Bool(true, wxT("wxBOTTOM")),
               wxEmptyString, wxT("border-style"), wxEmptyString, wxBOTTOM);
    AddDefault(properties, wxT("Keeps the element's aspect ratio when resizing."),
               Bool(false, wxT("wxSHAPED")), wxEmptyString, wxT("sizer-flag"), wxEmptyString, wxSHAPED);

    // The toolkit dropped this flag's value to nothing in 2.5.2.
    wbProperty* adjust = AddDefault(properties,
        wxT("Makes the minimal size of the control dynamically adjust to the value returned by its "
            "GetAdjustedBestSize() method. This allows, for example, for correct layout of a static "
            "text control even if its text is changed during run-time. This is obsolete from "
            "wxWidgets 2.5.2; dynamic adjustment now always occurs, unless you use wxFIXED_MINSIZE."),
        Bool(false, wxT("wxADJUST_MINSIZE")), wxEmptyString, wxT("sizer-flag"), wxT("min-size"), 0);
    // The version ranges of the two minimal-size flags meet without overlapping: this one ends at
    // 2.5.1 and wxFIXED_MINSIZE begins at 2.5.2. Both also share the exclusive group min-size.
    adjust->SetMinVersion(wxT("2.3.0"));
    adjust->SetMaxVersion(wxT("2.5.1"));
    wbProperty* fixed = AddDefault(properties,
        wxT("Prevents the minimal size of the control from being dynamically adjusted to the value "
            "returned by its GetAdjustedBestSize(). This is only available from wxWidgets 2.5.2 and "
            "above."),
        Bool(false, wxT("wxFIXED_MINSIZE")), wxEmptyString, wxT("sizer-flag"), wxT("min-size"),
        wxFIXED_MINSIZE);
    fixed->SetMinVersion(wxT("2.5.2"));
}

// Expects the config to stand at its root, since each kind's name is used as a relative path.
bool wbElementDescriptions::WriteDefaults(wxFileConfig& config)
{
    for (const wbElementDescription* description : m_descriptions)
    {
        // ReadDefaults ignores task groups, so writing them would serve nothing.
        if (description->GetCategory() == wbCATEGORY_TASKS)
            continue;
        config.SetPath(description->GetName());
        config.Write(categoryKey, description->GetCategory());
        config.Write(useDefaultsKey, description->GetUseDefaults());
        config.Write(appKindsKey, JoinArrayString(description->GetAppKinds(), appKindsSeparator));
        const wbProperties& defaults = description->GetDefaultProperties();
        for (size_t i = 0; i < defaults.GetCount(); i++)
            WriteValue(config, *defaults.GetNth(i));
        // Without the step back to the root the next group would be nested: after kind A, kind B
        // would land in /A/B, and ReadDefaults, which walks only the top-level groups, would miss
        // it.
        config.SetPath(wxT("/"));
    }
    return true;
}

bool wbElementDescriptions::SaveDefaults(const wxString& path)
{
    // The configuration is built in memory and written through the safe
    // save, so a failed write leaves the previous file whole and is
    // reported, with the chance to try again.
    wxMemoryInputStream nothing("", 0);
    // A configuration built from a stream has no file name of its own, so its destructor writes
    // nothing to disk; the empty stream makes it start without groups.
    wxFileConfig config(nothing, wxConvUTF8);
    WriteDefaults(config);

    wxMemoryOutputStream bytes;
    if (!config.Save(bytes, wxConvUTF8))
        return false;
    // The stream's buffer has no terminating zero, so its size must go along with the pointer.
    const size_t size = bytes.GetOutputStreamBuffer()->GetBufferSize();
    const wxString text = wxString::FromUTF8(
        static_cast<const char*>(bytes.GetOutputStreamBuffer()->GetBufferStart()), size);
    return SaveTextFileWithRetryEx(path, text, nullptr, wxEmptyString, crLfLineEnds, false);
}

bool wbElementDescriptions::ReadDefaults(wxFileConfig& config)
{
    config.SetPath(wxT("/"));
    // The group names first: moving between groups while walking them
    // would lose the walk's place.
    wxArrayString groups;
    wxString group;
    long cookie = 0;
    // The cookie holds the position of the walk and has to be passed on unchanged from call to
    // call.
    for (bool more = config.GetFirstGroup(group, cookie); more; more = config.GetNextGroup(group, cookie))
        groups.Add(group);

    for (const wxString& name : groups)
    {
        config.SetPath(name);
        const wxString category = config.Read(categoryKey, wxEmptyString);
        // Tasks keep no defaults, and a group that names no kind of the
        // catalogue is left alone rather than becoming a palette entry
        // that inserts nothing.
        wbElementDescription* description =
            category == wbCATEGORY_TASKS ? nullptr : FindByName(name);
        if (description)
        {
            // The file's category only fills a gap; one set by the catalogue wins.
            if (description->GetCategory().empty())
                description->SetCategory(category);
            // Must come before the values are read: it supplies the names and types that ReadValue
            // asks the file for. It also drops edits made in memory, so a kind found in the file
            // ends up with the built-in values overlaid by the stored ones.
            description->DefineDefaultProperties();
            // Starts from the current setting, which therefore survives when the file lacks the
            // key.
            bool useDefaults = description->GetUseDefaults();
            if (config.Read(useDefaultsKey, &useDefaults))
                description->SetUseDefaults(useDefaults);
            // Unlike the flag above, the list is replaced even when the key is missing; then an
            // empty string is split.
            description->SetAppKinds(
                SplitToArrayString(config.Read(appKindsKey, wxEmptyString), appKindsSeparator));
            wbProperties& defaults = description->GetDefaultProperties();
            for (size_t i = 0; i < defaults.GetCount(); i++)
                ReadValue(config, *defaults.GetNth(i));
        }
        config.SetPath(wxT("/"));
    }
    return true;
}

bool wbElementDescriptions::LoadDefaults(const wxString& path)
{
    // No file yet is a success and leaves the catalogue as it is. Testing first also avoids the
    // error that wxFFile logs for a file it cannot open.
    if (!wxFileName::FileExists(path))
        return true;
    wxFFile file(path, wxT("rb"));
    wxString bytes;
    if (!file.IsOpened())
        return false;
    wxFileOffset length = file.Length();
    std::string content(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    // A short read gives up here, before any description has been changed.
    if (length > 0 && file.Read(&content[0], content.size()) != content.size())
        return false;
    wxMemoryInputStream stream(content.data(), content.size());
    // Detects the encoding from a byte-order mark if there is one, and otherwise tries UTF-8,
    // which is what SaveDefaults writes.
    wxFileConfig config(stream, wxConvAuto());
    // Otherwise wxConfig would replace text such as $HOME in a stored string with the variable's
    // value.
    config.SetExpandEnvVars(false);
    return ReadDefaults(config);
}
