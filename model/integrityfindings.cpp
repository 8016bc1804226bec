#include "model/integrityfindings.h"

wbIntegrityErrorInstance::wbIntegrityErrorInstance(int definitionId, wbProxy* element, wbProxy* secondElement)
    : m_definitionId(definitionId), m_element(element), m_secondElement(secondElement)
{
}

wbIntegrityErrorInstanceArray::~wbIntegrityErrorInstanceArray()
{
    Clear();
}

void wbIntegrityErrorInstanceArray::Add(const wbIntegrityErrorInstance& finding, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        m_items.push_back(new wbIntegrityErrorInstance(finding));
}

void wbIntegrityErrorInstanceArray::Clear()
{
    for (wbIntegrityErrorInstance* item : m_items)
        delete item;
    m_items.clear();
}

long wbElementLinkNumber(const wbProxy* element)
{
    // The element's address serves while the program runs; the report
    // window looks the number up among the live elements before using it.
    return long(reinterpret_cast<wxUIntPtr>(element));
}
