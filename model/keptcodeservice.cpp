/*
 * Hands out the registered service, which it does not own, or an empty default when none is set.
 */
#include "model/keptcodeservice.h"

namespace
{
const wbKeptCodeService kNoKeptCode;
const wbKeptCodeService* g_keptCode = nullptr;
}  // namespace

void wbSetKeptCodeService(const wbKeptCodeService* service)
{
    g_keptCode = service;
}

const wbKeptCodeService& wbKeptCode()
{
    return g_keptCode ? *g_keptCode : kNoKeptCode;
}
