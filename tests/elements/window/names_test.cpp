// Names that become names in the generated C++: a class, a base class, an
// identifier, member variables and event handlers. An edit that C++ could
// not take is refused with a message and leaves nothing to undo; every name
// that is accepted ends in code that the real compiler takes; a design read
// with such a name from a file writes no code at all.
#include <gtest/gtest.h>

#include <wx/cmdproc.h>
#include <wx/dir.h>

#include <string>
#include <vector>

#include "elements/containers/dialogproxy.h"
#include "elements/controls/buttonproxy.h"
#include "elements/window/boxsizerproxy.h"
#include "elements/window/staticboxsizerproxy.h"
#include "model/dialogcommand.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/namecheck.h"
#include "support/designfixture.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

namespace
{
// The classes outside the design that the accepted qualified names refer
// to, as a user's own header would declare them.
const char* const kOwnClasses = R"(#include <wx/wx.h>
namespace ns {
class Base : public wxDialog { public: using wxDialog::wxDialog; };
class MyButton : public wxButton { public: using wxButton::wxButton; };
class MyBox : public wxStaticBox { public: using wxStaticBox::wxStaticBox; };
}
)";

class NamesTest : public fwtest::DesignProjectTest
{
protected:
    // A dialog with its own pair of files in the project's folder.
    wbProxy* AddDialog(pmProject* project, const wxString& className, const wxString& fileName)
    {
        wbDialogDocument* document = AddTopLevel(project, className);
        if (!document)
            return nullptr;
        wbProxy* dialog = document->GetElement();
        dialog->SetPropertyString(wxT("Implementation filename"), fileName + wxT(".cpp"));
        dialog->SetPropertyString(wxT("Header filename"), fileName + wxT(".h"));
        m_dialogs.push_back(dialog);
        return dialog;
    }
    static size_t UndoSteps(wbProxy* element)
    {
        return GetElementDocument(element)->GetTopDialogDocument()->GetOrCreateHistory()->GetCommands().GetCount();
    }
    // Writes the files of every dialog; false when one could not be written.
    bool WriteAll()
    {
        bool ok = true;
        for (wbProxy* dialog : m_dialogs)
            ok = GetElementDocument(dialog)->RegenerateCode(true, true, false) && ok;
        return ok;
    }
    std::vector<fwtest::SourceFile> GeneratedFiles(pmProject* project) const
    {
        std::vector<fwtest::SourceFile> files{{"ownclasses.h", kOwnClasses}};
        wxArrayString paths;
        wxDir::GetAllFiles(project->GetDataFolder(), &paths, wxEmptyString, wxDIR_FILES);
        for (const wxString& path : paths)
            if (path.EndsWith(wxT(".cpp")) || path.EndsWith(wxT(".h")))
                files.push_back({std::string(wxFileName(path).GetFullName().utf8_str()), fwtest::ReadBytes(path)});
        return files;
    }
    static std::string Dump(const std::vector<fwtest::SourceFile>& files)
    {
        std::string text;
        for (const fwtest::SourceFile& file : files)
            text += "--- " + file.name + "\n" + file.contents;
        return text;
    }

    // The dialogs whose files WriteAll writes.
    std::vector<wbProxy*> m_dialogs;
};

const char* const kIdentifier = "Sorry, \"%s\" is not a valid C++ identifier.";
const char* const kClassName = "Sorry, \"%s\" is not a valid C++ class name.";

TEST_F(NamesTest, EditsRefuseWhatCppCannotTakeAndTheAcceptedNamesCompile)
{
    pmProject* project = MakeProject(wxT("names.fwp"));
    ASSERT_NE(project, nullptr);
    wbProxy* host = AddDialog(project, wxT("NamesHost"), wxT("host"));
    ASSERT_NE(host, nullptr);
    wbProxy* sizer = AddElement(host, wxT("wbBoxSizerProxy"));
    ASSERT_NE(sizer, nullptr);

    // Each row edits a fresh element: a dialog of its own, a button or a
    // static box sizer in the host dialog. A refused row names the
    // message it expects.
    enum Kind
    {
        Dialog,
        Button,
        StaticBox
    };
    const struct
    {
        Kind kind;
        const char* property;
        const char* value;
        const char* refusal;   // null: accepted
    } rows[] = {
        {Dialog, "Class", "ValidDialog", nullptr},
        {Dialog, "Class", "_Under_score9", nullptr},
        {Dialog, "Base class", "ns::Base", nullptr},
        {Dialog, "Id name", "ID_VALID_DIALOG", nullptr},
        {Dialog, "Class", "My Dialog", kIdentifier},
        {Dialog, "Class", "My\"Dialog", kIdentifier},
        {Dialog, "Class", "My/*Dialog", kIdentifier},
        {Dialog, "Class", "My\nDialog", kIdentifier},
        {Dialog, "Class", "9Lives", kIdentifier},
        {Dialog, "Class", "class", kIdentifier},
        {Dialog, "Class", "", kIdentifier},
        // The dialog declares its class: a namespace cannot be part of it.
        {Dialog, "Class", "ns::Name", kIdentifier},
        {Dialog, "Base class", "My Base", kClassName},
        {Dialog, "Base class", "", kClassName},
        {Dialog, "Id name", "ID DIALOG", kIdentifier},
        {Button, "Id name", "ID_VALID_BUTTON", nullptr},
        {Button, "Id name", "", nullptr},   // made with wxID_ANY
        {Dialog, "Id name", "", kIdentifier},
        {Button, "Member variable name", "m_validButton", nullptr},
        {Button, "Member variable name", "final", nullptr},
        {Button, "Member variable name", "", nullptr},
        // A control made elsewhere may live in a namespace.
        {Button, "Class", "ns::MyButton", nullptr},
        {Button, "Id name", "ID-BUTTON", kIdentifier},
        {Button, "Id name", "new", kIdentifier},
        {Button, "Id name", "1D", kIdentifier},
        {Button, "Member variable name", "m value", kIdentifier},
        {Button, "Member variable name", "m_value;", kIdentifier},
        {Button, "Class", "My Button", kClassName},
        {Button, "Base class", "wx::", kClassName},
        {StaticBox, "Static box class", "ns::MyBox", nullptr},
        {StaticBox, "Sizer member variable name", "m_boxSizer", nullptr},
        {StaticBox, "Id name", "", nullptr},
        {StaticBox, "Static box class", "", kClassName},
        {StaticBox, "Static box class", "wx StaticBox", kClassName},
        {StaticBox, "Sizer member variable name", "m box", kIdentifier},
    };
    int counter = 0;
    for (const auto& row : rows)
    {
        const wxString value = wxString::FromUTF8(row.value);
        SCOPED_TRACE(std::string(row.property) + " = " + row.value);
        ++counter;
        wbProxy* element = nullptr;
        if (row.kind == Dialog)
            element = AddDialog(project, wxString::Format(wxT("Dialog%d"), counter),
                                wxString::Format(wxT("dialog%d"), counter));
        else
            element = AddElement(sizer, row.kind == Button ? wxT("wbButtonProxy") : wxT("wbStaticBoxSizerProxy"));
        ASSERT_NE(element, nullptr);
        if (row.kind != Dialog)
        {
            // Distinct identifiers, so that the accepted rows live side by side.
            element->SetPropertyString(wxT("Id name"), wxString::Format(wxT("ID_ROW%d"), counter));
            element->SetPropertyLong(wxT("Id value"), 10100 + counter);
        }
        const wxString before = element->GetPropertyString(row.property);
        const size_t steps = UndoSteps(element);

        fwtest::ScriptedAnswerer answers({}, wxOK);
        int answer = -1;
        const bool changed = ChangeElementPropertyValue(element, row.property, wxVariant(value), &answer);
        if (row.refusal)
        {
            EXPECT_FALSE(changed);
            EXPECT_EQ(answer, 2);
            EXPECT_EQ(element->GetPropertyString(row.property), before);
            EXPECT_EQ(UndoSteps(element), steps);
            ASSERT_EQ(answers.Asked().size(), 1u);
            EXPECT_EQ(answers.Asked()[0].message, wxString::Format(row.refusal, value));
            EXPECT_EQ(answers.Asked()[0].caption, wxT("Change ") + wxString(row.property));
            // Nothing of it to compile: its files are left unwritten.
            if (row.kind == Dialog)
                m_dialogs.pop_back();
        }
        else
        {
            EXPECT_TRUE(changed);
            EXPECT_NE(answer, 2);
            EXPECT_EQ(element->GetPropertyString(row.property), value);
            EXPECT_EQ(UndoSteps(element), steps + 1);
            EXPECT_TRUE(answers.Asked().empty()) << answers.Asked()[0].message;
        }
    }

    // Taking away "External implementation" would make the button declare
    // the namespaced class itself: refused, since the name stood before.
    wbProxy* button = AddElement(sizer, wxT("wbButtonProxy"));
    ASSERT_NE(button, nullptr);
    button->SetPropertyString(wxT("Id name"), wxT("ID_EXTERNAL"));
    button->SetPropertyString(wxT("Class"), wxT("ns::MyButton"));
    {
        fwtest::ScriptedAnswerer answers({}, wxOK);
        int answer = -1;
        EXPECT_FALSE(ChangeElementPropertyValue(button, wxT("External implementation"), wxVariant(false), &answer));
        EXPECT_EQ(answer, 2);
        EXPECT_TRUE(button->GetPropertyBool(wxT("External implementation")));
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].message, wxString::Format(kIdentifier, wxT("ns::MyButton")));
    }
    // An event handler with a valid name, as the handler records keep it.
    GetElementDocument(button)->m_declarations.m_eventHandlers.Add(wxT("wxEVT_COMMAND_BUTTON_CLICKED|OnExternalClick"));

    // Everything accepted, compiled once with the user's own classes.
    wxArrayString problems;
    for (wbProxy* dialog : m_dialogs)
        EXPECT_TRUE(wbCheckElementNames(dialog, problems)) << problems[0];
    ASSERT_TRUE(WriteAll());
    const std::vector<fwtest::SourceFile> files = GeneratedFiles(project);
    fwtest::RunResult compiled = fwtest::CompileOnly(files, "-include ownclasses.h");
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output << Dump(files);
    const std::string all = Dump(files);
    for (const char* name : {"class ValidDialog", "class _Under_score9", "public ns::Base", "m_validButton",
                             "final", "ns::MyButton", "ns::MyBox", "m_boxSizer", "OnExternalClick"})
        EXPECT_NE(all.find(name), std::string::npos) << name;
}

// In a resource working mode a window without a class of its own is named
// in the code by its XRC name only: any name XRC allows is an edit that
// stands, on an element generated as C++ it is refused as before, and the
// dialog, which declares its identifier, needs a C++ one in either mode.
TEST_F(NamesTest, AWindowsXrcNameStandsWhereTheCodeOnlyQuotesIt)
{
    const struct
    {
        long mode;
        bool standsOnButton;
    } modes[] = {{wbWORKING_MODE_CPP, false}, {wbWORKING_MODE_CPP_LOADING_XRC, true}, {wbWORKING_MODE_XRC, true}};
    for (const auto& row : modes)
    {
        SCOPED_TRACE(row.mode);
        pmProject* project = MakeProject(wxString::Format(wxT("xrcnames%ld.fwp"), row.mode));
        ASSERT_NE(project, nullptr);
        auto* data = new wbDialogModuleClientData;
        data->m_workingMode = row.mode;
        wbAttachProjectDesignData(project, data);
        wbProxy* dialog = AddDialog(project, wxString::Format(wxT("XrcNames%ld"), row.mode),
                                    wxString::Format(wxT("xrcnames%ld"), row.mode));
        ASSERT_NE(dialog, nullptr);
        m_dialogs.pop_back();
        wbProxy* button = AddElement(AddElement(dialog, wxT("wbBoxSizerProxy")), wxT("wbButtonProxy"));
        ASSERT_NE(button, nullptr);
        for (const char* name : {"ok-button", "caf\xC3\xA9", "int", "1abc", "say \"hi\""})
        {
            SCOPED_TRACE(name);
            fwtest::ScriptedAnswerer answers({}, wxOK);
            const wxString value = wxString::FromUTF8(name);
            EXPECT_EQ(ChangeElementPropertyValue(button, wxT("Id name"), wxVariant(value)), row.standsOnButton);
            EXPECT_EQ(button->GetPropertyString(wxT("Id name")) == value, row.standsOnButton);
            EXPECT_EQ(answers.Asked().size(), row.standsOnButton ? 0u : 1u);
            fwtest::ScriptedAnswerer refused({}, wxOK);
            EXPECT_FALSE(ChangeElementPropertyValue(dialog, wxT("Id name"), wxVariant(value)));
            ASSERT_EQ(refused.Asked().size(), 1u);
            EXPECT_EQ(refused.Asked()[0].message, wxString::Format(kIdentifier, value));
        }
        wxArrayString problems;
        EXPECT_TRUE(wbCheckElementNames(dialog, problems)) << wxJoin(problems, '\n');
    }
}

// Names read from a file are not edits: the design keeps them, and saving
// saves it with the project but writes none of its files, telling which
// element and property are wrong.
TEST_F(NamesTest, ADesignWithBrokenNamesWritesNoFile)
{
    pmProject* project = MakeProject(wxT("broken.fwp"));
    ASSERT_NE(project, nullptr);
    const struct
    {
        const char* property;   // null: an event handler record
        const char* value;
        const char* reported;
    } cases[] = {
        {"Class", "My\nDialog", "property \"Class\": \"My\nDialog\" is not a valid C++ identifier."},
        {"Base class", "wxDialog /* */", "property \"Base class\": \"wxDialog /* */\" is not a valid C++ class name."},
        {"Member variable name", "m_a b", "property \"Member variable name\": \"m_a b\""},
        {nullptr, "On Click", "event handler for wxEVT_COMMAND_BUTTON_CLICKED: \"On Click\""},
        // A class the design defines needs its name, its base and an
        // identifier to load or connect it by.
        {"Class", "", "property \"Class\": \"\" is not a valid C++ identifier."},
        {"Base class", "", "property \"Base class\": \"\" is not a valid C++ class name."},
        {"Id name", "", "property \"Id name\": \"\" is not a valid C++ identifier."},
    };
    int counter = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        ++counter;
        wbProxy* dialog = AddDialog(project, wxString::Format(wxT("Broken%d"), counter),
                                    wxString::Format(wxT("broken%d"), counter));
        ASSERT_NE(dialog, nullptr);
        wbProxy* sizer = AddElement(dialog, wxT("wbBoxSizerProxy"));
        wbProxy* button = AddElement(sizer, wxT("wbButtonProxy"));
        ASSERT_NE(button, nullptr);
        wbProxy* holder = c.property && wxString(c.property) == wxT("Member variable name") ? button : dialog;
        if (c.property)
            holder->SetPropertyString(c.property, wxString::FromUTF8(c.value));
        else
            GetElementDocument(button)->m_declarations.m_eventHandlers.Add(wxT("wxEVT_COMMAND_BUTTON_CLICKED|") +
                                                               wxString::FromUTF8(c.value));

        wxArrayString problems;
        EXPECT_FALSE(wbCheckElementNames(dialog, problems));
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].Find(wxString::FromUTF8(c.reported)), wxNOT_FOUND) << problems[0];
        EXPECT_TRUE(problems[0].StartsWith(wxT("Element \""))) << problems[0];

        fwtest::LogCapture log;
        wbDialogDocument* document = GetElementDocument(dialog);
        document->SetModified(true);
        EXPECT_TRUE(document->Save());
        EXPECT_TRUE(document->IsModified());
        EXPECT_TRUE(log.Contains(wxT("was not written; the design is saved with the project."))) << log.Dump();
        EXPECT_TRUE(log.Contains(wxString::FromUTF8(c.reported))) << log.Dump();
        EXPECT_FALSE(wxFileExists(dialog->GetImplementationFilename(false)));
        EXPECT_FALSE(wxFileExists(dialog->GetHeaderFilename(false)));
    }

    // What stands: a control naming a class declared elsewhere, in a
    // namespace, with no identifier of its own.
    wbProxy* dialog = AddDialog(project, wxT("Sound"), wxT("sound"));
    ASSERT_NE(dialog, nullptr);
    wbProxy* button = AddElement(AddElement(dialog, wxT("wbBoxSizerProxy")), wxT("wbButtonProxy"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->HasProperty(wxT("Class")));
    button->SetPropertyString(wxT("Class"), wxT("ns::MyButton"));
    button->SetPropertyString(wxT("Id name"), wxEmptyString);
    wxArrayString problems;
    EXPECT_TRUE(wbCheckElementNames(dialog, problems)) << wxJoin(problems, '\n');
}
}  // namespace

namespace
{
// The names of the files a design's code includes stand between the quotes
// of an #include: one with a quote, a line end or a trigraph is refused as
// an edit and, read from a file, writes no code; a path with backslashes or
// an apostrophe stands.
TEST_F(NamesTest, AFileNameTheCodeIncludesMustStandInAnInclude)
{
    pmProject* project = MakeProject(wxT("files.fwp"));
    ASSERT_NE(project, nullptr);
    const struct
    {
        const char* name;
        bool stands;
    } rows[] = {{"sub\\dialog.h", true}, {"o'brien.h", true}, {"a/*b*/.h", true},
                {"a\"b.h", false},       {"a\nb.h", false},   {"a?\?/b.h", false}};
    int counter = 0;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        ++counter;
        wbProxy* dialog =
            AddDialog(project, wxString::Format(wxT("Files%d"), counter), wxString::Format(wxT("files%d"), counter));
        ASSERT_NE(dialog, nullptr);
        m_dialogs.pop_back();
        fwtest::ScriptedAnswerer answers({}, wxOK);
        const wxString value = wxString::FromUTF8(row.name);
        EXPECT_EQ(ChangeElementPropertyValue(dialog, wxT("Header filename"), wxVariant(value)), row.stands);
        EXPECT_EQ(answers.Asked().size(), row.stands ? 0u : 1u);
        if (!row.stands)
        {
            EXPECT_TRUE(answers.Asked()[0].message.Contains(wxT("cannot be the name of a file the code includes")))
                << answers.Asked()[0].message;
            dialog->SetPropertyString(wxT("Header filename"), value);
        }
        wxArrayString problems;
        EXPECT_EQ(wbCheckElementNames(dialog, problems), row.stands) << wxJoin(problems, '\n');
    }
}
}  // namespace
