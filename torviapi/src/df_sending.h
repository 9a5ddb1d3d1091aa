// Handing a finished data-feed document to the session.

#ifndef TORVIAPI_SRC_DF_SENDING_H_
#define TORVIAPI_SRC_DF_SENDING_H_

#include "markup/markup.h"

class CTorviDFSpi;

// The whole text of `xml` to `spi->SendXml` on the calling thread; without a callback
// interface the document has nowhere to go and is dropped (logged, secrets redacted).
void SendDataFeedXml(CTorviDFSpi* spi, const CMarkup& xml);

#endif  // TORVIAPI_SRC_DF_SENDING_H_
