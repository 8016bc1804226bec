/*
 * Keeps one state object for the program, with a symbol table of three parallel lists that grow
 * and empty together, so one index fits all three.
 */
#include "codegen/generationstate.h"

void wbStringSymbolTable::Clear()
{
    m_names.Clear();
    m_values.Clear();
    m_isCode.clear();
    m_counter = 0;
}

void wbStringSymbolTable::Add(const wxString& name, const wxString& value, bool isCode)
{
    m_names.Add(name);
    m_values.Add(value);
    m_isCode.push_back(isCode);
}

bool wbStringSymbolTable::HasName(const wxString& name) const
{
    return m_names.Index(name) != wxNOT_FOUND;
}

bool wbStringSymbolTable::HasValue(const wxString& value) const
{
    return m_values.Index(value) != wxNOT_FOUND;
}

wbGenerationState& wbGenerationState::Get()
{
    // Made on the first call; switches set by one pass stay until a later pass or Reset changes
    // them.
    static wbGenerationState state;
    return state;
}

void wbGenerationState::Reset()
{
    m_translateStrings = true;
    m_unicodeEscapes = true;
    m_extractStrings = false;
    m_xrcMode = false;
    m_symbols.Clear();
    ClearHandlerRun();
    m_unwrittenFiles.Clear();
    m_unconvertedImages.Clear();
    m_problems.Clear();
}

void wbGenerationState::ClearHandlerRun()
{
    m_handlerNames.Clear();
    m_handlerPlatforms.Clear();
}
