/*
 * Carries settings between a store and the editor's list, emptying the receiving side before it is
 * filled from the other.
 */
#include "editor/propertystoredata.h"

#include "model/propertystore.h"

void wbPropertyStoreData::LoadFromStore(const wbPropertyStore& store)
{
    m_properties.Clear();
    m_properties.Copy(store.GetProperties());
}

void wbPropertyStoreData::SaveToStore(wbPropertyStore& store) const
{
    store.GetProperties().Clear();
    store.GetProperties().Copy(m_properties);
}
