#include "config_store/byte_scramble.h"
#include "config_store/config_data.h"

void CConfigData::encrypt(const unsigned char* source, unsigned char* destination, int length) {
  config_store::ScrambleBytes(source, destination, length);
}

void CConfigData::Decrypt(const unsigned char* scrambled, int length, std::string& output) {
  output = config_store::UnscrambleBytes(scrambled, length);
}
