/*
 * Checks how RedactXmlForLog masks secret attribute values in message XML and how
 * SessionCodeFingerprint shortens a session code. The tests either compare the whole result with
 * an exact text or search it for secrets that must be gone and for parts that must survive.
 * Together they pin both sides of the rule: a secret attribute loses its value whatever quoting or
 * damage surrounds it, while the other text in these samples comes back unchanged. The tests share
 * no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "korvane/net_logging.h"

namespace {

using korvane::net::RedactXmlForLog;
using korvane::net::SessionCodeFingerprint;

// The mask is six asterisks for the 16-digit e2Rnd and the 32-digit eRND alike, so it does not
// show how long a value was. Session is treated apart: its last four characters stay,
// 5F2C9A77E1B04D3A becoming ****4D3A. Quote style, indentation and line ends must come through as
// they were.
TEST(LogRedactionTest, HidesTheSecretsOfALogonExchange) {
  const std::string verify =
      "<TASK><MESSAGE Type=\"APIReq\" Session=\"5F2C9A77E1B04D3A\" Reference=\"12\" "
      "Product=\"1\"><USERLOGONVERIFY e2Rnd=\"9ac0ffee12345678\"/></MESSAGE></TASK>";
  EXPECT_EQ(RedactXmlForLog(verify),
            "<TASK><MESSAGE Type=\"APIReq\" Session=\"****4D3A\" Reference=\"12\" "
            "Product=\"1\"><USERLOGONVERIFY e2Rnd=\"******\"/></MESSAGE></TASK>");

  const std::string challenge =
      "<TASKREPLY>\r\n  <MESSAGE Type='APIReqReply' Session='5F2C9A77E1B04D3A'>\r\n"
      "    <ANSWER API='USERLOGON' eRND='00112233445566778899aabbccddeeff' "
      "eSESS='ffeeddccbbaa99887766554433221100'/>\r\n  </MESSAGE>\r\n</TASKREPLY>";
  EXPECT_EQ(RedactXmlForLog(challenge),
            "<TASKREPLY>\r\n  <MESSAGE Type='APIReqReply' Session='****4D3A'>\r\n"
            "    <ANSWER API='USERLOGON' eRND='******' eSESS='******'/>\r\n  </MESSAGE>\r\n"
            "</TASKREPLY>");
}

TEST(LogRedactionTest, HidesEveryListedAndEveryPasswordLikeAttribute) {
  const char* const secrets[] = {
      "Password",       "Pwd",      "NewPassword", "NewEncryptPwd", "e2Rnd",        "e2Rnd_Old",
      "eRND",           "eRnd",     "eSESS",       "PIN",           "Pin",          "Old_PIN",
      "PhoneInPin",     "PATTERN",  "Response",    "SMSCode",       "SecurityCode", "EmailConfig_Password",
      "RegistrationID", "TorviKey", "IDNo",        "MobileNo",      "AEPassword",   "ConfirmPwd",
      "password",       "oldpwd",
  };
  // Keep follows the secret in every sample, so a mask that ran past the closing quote would fail
  // here too.
  for (const char* name : secrets) {
    const std::string xml = std::string("<A ") + name + "=\"s3cr3t\" Keep=\"x\"/>";
    EXPECT_EQ(RedactXmlForLog(xml), std::string("<A ") + name + "=\"******\" Keep=\"x\"/>") << name;
  }
  // These names only resemble secret ones: PasswordRemind, Pinned and PINCODE_LEN begin with a
  // secret word but go on after it, so matching on a prefix would hide too much.
  const std::string kept =
      "<ANSWER PasswordRemind=\"1\" LogonID=\"u1\" Pinned=\"y\" PINCODE_LEN=\"6\" "
      "OneTimeKey=\"k\"/>";
  EXPECT_EQ(RedactXmlForLog(kept), kept);
}

// Covers spaces around the equals sign, an entity inside a value and several secrets in one
// element. In new&quot;pass the entity must not count as the closing quote, or the tail of the
// password would stay readable.
TEST(LogRedactionTest, HidesSecretsOfAPasswordChangeAndAnEmailSetting) {
  const std::string change =
      "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n"
      "<!-- change password -->\n"
      "<TASK><MESSAGE Type=\"APIReq\" Session=\"ABCDEF0123\" Reference=\"40\">"
      "<CLIENT_PASSWORD_CHANGE AccountID=\"C100\" Password = 'old-pass-1' "
      "NewPassword=\"new&quot;pass\" eSESS=\"aa\" eRnd=\"bb\" e2Rnd_Old=\"cc\"/>"
      "<EMAIL_SETTING_UPDATE Server=\"smtp.local\" EmailConfig_Password=\"mail-pass-2\">"
      "<ROW Name=\"n\" SMTPPwd='smtp-pass-3'><![CDATA[Password=\"in-cdata\"]]></ROW>"
      "</EMAIL_SETTING_UPDATE></MESSAGE></TASK>";
  const std::string logged = RedactXmlForLog(change);
  // The two-letter values are searched for with their quotes, so that the same letters elsewhere
  // in the text could not fail the check.
  for (const char* secret :
       {"old-pass-1", "new&quot;pass", "mail-pass-2", "smtp-pass-3", "ABCDEF0123", "\"aa\"", "\"bb\"", "\"cc\""}) {
    EXPECT_EQ(logged.find(secret), std::string::npos) << secret << " in " << logged;
  }
  EXPECT_NE(logged.find("Password = '******'"), std::string::npos) << logged;
  EXPECT_NE(logged.find("Session=\"****0123\""), std::string::npos);
  EXPECT_NE(logged.find("<?xml version=\"1.0\" encoding=\"GB2312\"?>"), std::string::npos);
  EXPECT_NE(logged.find("<![CDATA[Password=\"in-cdata\"]]>"), std::string::npos)
      << "character data is not an attribute and stays";
  EXPECT_NE(logged.find("AccountID=\"C100\""), std::string::npos);
}

TEST(LogRedactionTest, BrokenTextsLeakNothing) {
  // With no closing quote the mask runs to the end of the text, and no quote is added.
  EXPECT_EQ(RedactXmlForLog("<A Pwd=\"never closed"), "<A Pwd=\"******");
  // An unquoted value ends at the space, so 1234 is masked and B=2 stays.
  EXPECT_EQ(RedactXmlForLog("<A PIN=1234 B=2>"), "<A PIN=****** B=2>");
  EXPECT_EQ(RedactXmlForLog("<A Password"), "<A Password");
  EXPECT_EQ(RedactXmlForLog("plain text, no tags"), "plain text, no tags");
  EXPECT_EQ(RedactXmlForLog(""), "");
}

// A document type may quote or declare what looks like the start of a comment or of
// character data; the elements after it are still read for their attributes.
TEST(LogRedactionTest, ADocumentTypeHidesNoElementAfterIt) {
  // In the first text, a reader that ended the declaration at the first > would take the quoted
  // <!-- for a comment and skip to the final -->, passing over the Password between them. The
  // trailing comment is there to give that mistake its end. The second text sets the same trap
  // with character data, the others with entity values, ignored sections, processing instructions
  // and a quote that never closes.
  const char* const documents[] = {
      "<!DOCTYPE TASK SYSTEM \"t.dtd><!--\"><TASK Password=\"s3cr3t\"/><!-- -->",
      "<!DOCTYPE TASK PUBLIC 'x><![CDATA[' \"y\"><TASK PIN=\"s3cr3t\"/><![CDATA[]]>",
      "<!DOCTYPE TASK [<!ENTITY e \"><!--\"><!ATTLIST TASK a CDATA '>'>]>"
      "<TASK Response=\"s3cr3t\"/><!-- -->",
      "<!DOCTYPE TASK [<![IGNORE[<![ x ]]> --> ]]><?p > <!-- ?><!-- > -->]>"
      "<TASK TorviKey=\"s3cr3t\"/>",
      // Not a document: the declaration never ends, and the rest is read as tags.
      "<!DOCTYPE TASK \"x><TASK SMSCode=\"s3cr3t\"/>",
  };
  for (const char* document : documents) {
    const std::string logged = RedactXmlForLog(document);
    EXPECT_EQ(logged.find("s3cr3t"), std::string::npos) << logged;
    // Finding the mask as well proves that the element was read and masked, not merely dropped
    // from the output.
    EXPECT_NE(logged.find("=\"******\""), std::string::npos) << logged;
  }
  const std::string kept = "<!DOCTYPE TASK [<!ENTITY e \"Password='x'\">]><TASK/>";
  EXPECT_EQ(RedactXmlForLog(kept), kept) << "a literal is no attribute";
}

TEST(LogRedactionTest, SessionCodesShowTheirLastFourCharacters) {
  // Codes of up to four characters are hidden whole, so abcd gives only the asterisks, while abcde
  // already shows bcde. The asterisks number four for any code that is not empty, and an empty
  // code stays empty.
  const struct {
    const char* code;
    const char* fingerprint;
  } cases[] = {{"", ""}, {"abc", "****"}, {"abcd", "****"}, {"abcde", "****bcde"}, {"0123456789ABCDEF", "****CDEF"}};
  for (const auto& c : cases) EXPECT_EQ(SessionCodeFingerprint(c.code), c.fingerprint) << c.code;
}

}  // namespace
