// Start-up wiring of the framework core's services to each other, called once by the entry component.
#pragma once

namespace QV {

// Makes the key-value store (QVDictionaryData) the clock's stamp store. Safe to call again.
void InstallCoreServices();

}  // namespace QV
