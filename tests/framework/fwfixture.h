// A project manager with the application's name and extension, a note
// document kind, and helpers to capture what the framework logs.
#pragma once

#include <gtest/gtest.h>

#include <wx/log.h>
#include <wx/variant.h>

#include <atomic>
#include <string>
#include <vector>

#include "framework/document.h"
#include "framework/doctemplate.h"
#include "framework/folderdocument.h"
#include "framework/module.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/variantarray.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

namespace fwtest
{

// A document kind carrying values of every type after the framework's own.
class NoteDocument : public pmDocument
{
public:
    explicit NoteDocument(const wxString& title = wxEmptyString) : pmDocument(title) { ++Made(); }

    // How many notes were ever made, on any thread.
    static std::atomic<int>& Made()
    {
        static std::atomic<int> made{0};
        return made;
    }

    bool WriteProperties(pmVariantArray& values) override
    {
        pmDocument::WriteProperties(values);
        values.AddString(wxT("text"), m_text);
        values.AddDouble(wxT("scale"), m_scale);
        values.AddBool(wxT("flag"), m_flag);
        for (size_t i = 0; i < m_extra.GetCount(); ++i)
            values.Add(m_extra[i]);
        return true;
    }
    bool ReadProperties(const wxVariant& value) override
    {
        if (pmDocument::ReadProperties(value))
            return true;
        if (value.GetName() == wxT("text"))
            m_text = value.GetString();
        else if (value.GetName() == wxT("scale"))
            m_scale = value.GetDouble();
        else if (value.GetName() == wxT("flag"))
            m_flag = value.GetBool();
        else if (value.GetName() == pmDocument::sm_valueType ||
                 value.GetName() == pmDocument::sm_valueIconName)
            return false;   // an empty kind or icon leaves the stored one
        else
            m_extra.Add(value);
        return true;
    }
    pmDocument* Clone() const override
    {
        NoteDocument* copy = new NoteDocument(GetTitle());
        copy->CopyFrom(*this);
        copy->m_text = m_text;
        copy->m_scale = m_scale;
        copy->m_flag = m_flag;
        copy->m_extra = m_extra;
        return copy;
    }
    bool CanHaveChildren() const override { return true; }

    wxString m_text;
    double m_scale = 1.0;
    bool m_flag = false;
    pmVariantArray m_extra;   // values of other names, kept in order

private:
    wxDECLARE_DYNAMIC_CLASS(NoteDocument);
};

// A document kind that takes no children and, as the application's kinds
// do, goes only under parents that take them.
class LeafNote : public NoteDocument
{
public:
    explicit LeafNote(const wxString& title = wxEmptyString) : NoteDocument(title)
    {
        SetTypeName(wxT("leaf-note"));
    }
    bool CanHaveChildren() const override { return false; }
    bool CanMoveTo(pmDocument* newParent, pmDocument* sibling) const override
    {
        return NoteDocument::CanMoveTo(newParent, sibling) && newParent->CanHaveChildren();
    }
    pmDocument* Clone() const override
    {
        LeafNote* copy = new LeafNote(GetTitle());
        copy->CopyFrom(*this);
        copy->m_text = m_text;
        return copy;
    }

private:
    wxDECLARE_DYNAMIC_CLASS(LeafNote);
};

// A project manager set up as the application sets it up, with the note
// and folder kinds registered; removed with every project and module.
class FrameworkTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // The manager SetUp installs; fixtures that record calls give their own.
    virtual pmProjectManager* NewManager() { return new pmProjectManager; }

    // A new project with a file in the temporary folder, saved once.
    pmProject* MakeProject(const wxString& name = wxT("demo.fwp"));
    NoteDocument* AddNote(pmDocument* parent, const wxString& title);
    LeafNote* AddLeaf(pmDocument* parent, const wxString& title);
    // The project's documents as items under the global root's.
    void InTree(pmProject* project);
    // Opens the file and expects it refused within the seconds: one question
    // with the text, one error logged (returned), no project added and the
    // file's bytes as they were.
    wxString OpenRefused(const wxString& path, const wxString& question, double seconds = 5.0);

    TempDir m_dir;
    pmProjectManager* m_manager = nullptr;
};

}  // namespace fwtest
