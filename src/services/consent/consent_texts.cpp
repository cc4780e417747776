/*
 * Holds the consent wording by language and builds the sentence with the two links from it.
 * InDeviceLanguage turns the device's code into a language, In turns that into a row of TEXTS, and
 * Description joins the row's pieces, with Link wrapping the two document names. Nothing is stored
 * between calls. The rows live as long as the program, so the returned references and the views in
 * them stay valid.
 */
#include "services/consent/consent_texts.h"

#include "platform/device/device.h"
#include "platform/services.h"

#include <fmt/core.h>

#include <algorithm>

namespace Zelmorworks::ZelmorLibs::GDPR
{
using Zelmor::Glinterra::CustomSystemLanguage;

namespace
{
// English must stay first, since In falls back to TEXTS[0]. The five pieces from beforeTerms to
// afterPrivacyPolicy are joined with nothing added, so they bring their own spaces: beforeTerms
// ends in one and betweenLinks has one on both sides. A sentence that goes on after the policy's
// name needs afterPrivacyPolicy, as in German for its verb; where that is left out, it is an empty
// view and adds nothing. The initialisers must keep the order of the struct's fields.
constexpr ConsentTexts TEXTS[] = {
    {
        .language = CustomSystemLanguage::English,
        .privacyButton = "Privacy Settings",
        .header = "Welcome!",
        .accept = "ACCEPT AND CONTINUE",
        .doNotSell = "Do not sell/share/target my personal information",
        .beforeTerms = "By tapping Accept and Continue, you are confirming that you reviewed and accepted our ",
        .terms = "Terms of Use",
        .betweenLinks = " and ",
        .privacyPolicy = "Privacy Policy",
    },
    {
        .language = CustomSystemLanguage::Czech,
        .privacyButton = "Nastavení soukromí",
        .header = "Zdravíme!",
        .accept = "PŘIJMOUT A POKRAČOVAT",
        .doNotSell = "Neprodávat/sdílet/cílit na mé osobní údaje",
        .beforeTerms = "Kliknutím na tlačítko „Přijmout a pokračovat“ souhlasíte s tím, že jste si přečetli naše ",
        .terms = "Podmínky používání",
        .betweenLinks = " a ",
        .privacyPolicy = "Osobní údaje",
        .afterPrivacyPolicy = " a souhlasíte s nimi.",
    },
    {
        .language = CustomSystemLanguage::French,
        .privacyButton = "Paramètres de confidentialité",
        .header = "Bienvenue !",
        .accept = "ACCEPTER ET CONTINUER",
        .doNotSell = "Ne pas vendre/partager/cibler mes informations personnelles",
        .beforeTerms = "En touchant Accepter et continuer, vous confirmez que vous avez lu et que vous acceptez nos ",
        .terms = "conditions d’utilisation",
        .betweenLinks = " et notre ",
        .privacyPolicy = "politique de confidentialité.",
    },
    {
        .language = CustomSystemLanguage::German,
        .privacyButton = "Datenschutzeinstellungen",
        .header = "Herzlich willkommen!",
        .accept = "AKZEPTIEREN UND FORTFAHREN",
        .doNotSell = "Meine persönlichen Informationen nicht verkaufen/teilen/zielen",
        .beforeTerms = "Indem du auf „Akzeptieren und fortfahren“ tippst, bestätigst du, dass du unsere ",
        .terms = "Nutzungsbedingungen",
        .betweenLinks = " und ",
        .privacyPolicy = "Datenschutzerklärung",
        .afterPrivacyPolicy = " akzeptierst.",
    },
    {
        .language = CustomSystemLanguage::Indonesian,
        .privacyButton = "Pengaturan Privasi",
        .header = "Selamat datang!",
        .accept = "TERIMA DAN LANJUTKAN",
        .doNotSell = "Jangan menjual/membagikan/menarget informasi pribadi saya",
        .beforeTerms =
            "Dengan menekan tombol Terima dan Lanjutkan, Anda mengonfirmasi bahwa Anda telah meninjau dan menerima ",
        .terms = "Syarat Penggunaan",
        .betweenLinks = " dan ",
        .privacyPolicy = "Kebijakan Privasi.",
    },
    {
        .language = CustomSystemLanguage::Italian,
        .privacyButton = "Impostazioni privacy",
        .header = "Ti diamo il benvenuto!",
        .accept = "ACCETTA E CONTINUA",
        .doNotSell = "Non vendere/condividere/mirare le mie informazioni personali",
        .beforeTerms = "Toccando Accetta e Continua, confermi di aver letto e accettato le nostre ",
        .terms = "Condizioni di Utilizzo",
        .betweenLinks = " e ",
        .privacyPolicy = "Normativa sulla Privacy.",
    },
    {
        .language = CustomSystemLanguage::Polish,
        .privacyButton = "Ustawienia prywatności",
        .header = "Witaj!",
        .accept = "ZAAKCEPTUJ I KONTYNUUJ",
        .doNotSell = "Nie sprzedawać/dzielić się/docierać do moich danych osobowych",
        .beforeTerms = "Naciskając przycisk Zaakceptuj i kontynuuj, potwierdzasz, że znasz i wyrażasz zgodę na nasze ",
        .terms = "Warunki użytkowania",
        .betweenLinks = " oraz ",
        .privacyPolicy = "Politykę prywatności.",
    },
    {
        .language = CustomSystemLanguage::Portuguese,
        .privacyButton = "Configurações de privacidade",
        .header = "Bem-vindo!",
        .accept = "ACEITAR E CONTINUAR",
        .doNotSell = "Não vender/compartilhar/direcionar minhas informações pessoais",
        .beforeTerms = "Ao clicar em Aceitar e Continuar, você confirma que leu e aceitou nossos ",
        .terms = "Termos de Uso",
        .betweenLinks = " e ",
        .privacyPolicy = "Política de Privacidade.",
    },
    {
        .language = CustomSystemLanguage::Russian,
        .privacyButton = "Настройки конфиденциальности",
        .header = "Добро пожаловать!",
        .accept = "ПРИНЯТЬ И ПРОДОЛЖИТЬ",
        .doNotSell = "Не продавать/разглашать/нацеливать мои личные данные",
        .beforeTerms = "Нажав принять и продолжить, вы подтверждаете что ознакомились и согласились с нашими ",
        .terms = "Условиями использования",
        .betweenLinks = " и ",
        .privacyPolicy = "Политикой конфиденциальности.",
    },
    {
        .language = CustomSystemLanguage::Spanish,
        .privacyButton = "Configuración de privacidad",
        .header = "¡Te damos la bienvenida!",
        .accept = "ACEPTAR Y CONTINUAR",
        .doNotSell = "No vender/compartir/dirigir mi información personal",
        .beforeTerms = "Al tocar Aceptar y continuar, confirmas que leíste y aceptaste nuestros ",
        .terms = "Términos de uso",
        .betweenLinks = " y nuestra ",
        .privacyPolicy = "Política de privacidad.",
    },
    {
        .language = CustomSystemLanguage::Vietnamese,
        .privacyButton = "Cài đặt quyền riêng tư ",
        .header = "Xin chào!",
        .accept = "CHẤP NHẬN VÀ TIẾP TỤC",
        .doNotSell = "Không bán/chia sẻ/nhắm mục tiêu thông tin cá nhân của tôi",
        .beforeTerms = "Bằng cách nhấn vào Chấp nhận và Tiếp tục, bạn xác nhận rằng mình đã xem và chấp nhận ",
        .terms = "Điều khoản Sử dụng",
        .betweenLinks = " và ",
        .privacyPolicy = "Chính sách Bảo mật",
        .afterPrivacyPolicy = " của chúng tôi.",
    },
};

// Wraps a label in a link with a coloured span. The label goes in unescaped, so the wording in
// TEXTS must not hold a bare & or <, which would be read as markup. The address comes from outside
// the table and is escaped here.
std::string Link(std::string_view url, std::string_view label, std::string_view color)
{
    // Without an address the label comes back bare, without the colour too, so it does not look
    // like a link.
    if (url.empty())
        return std::string(label);

    std::string attribute;
    for (const char character : url)
    {
        // These five could end the quoted attribute or pass for markup. In a?x=1&y=2 the & becomes
        // a numeric reference with the code 38; the rest is copied byte by byte, so UTF-8
        // sequences come through whole.
        const bool isMarkup = std::string_view("&<>\"'").find(character) != std::string_view::npos;
        // The five are ASCII, so the cast gives the right code even where char is signed.
        attribute += isMarkup ? fmt::format("&#{};", static_cast<int>(character)) : std::string(1, character);
    }
    return fmt::format(R"(<a href="{}"><span foreground="{}">{}</span></a>)", attribute, color, label);
}
} // namespace

const ConsentTexts& ConsentTexts::In(CustomSystemLanguage language)
{
    // The search goes by the language field, not by position, so the rows after the first may
    // stand in any order.
    const auto* found = std::ranges::find(TEXTS, language, &ConsentTexts::language);
    return found != std::end(TEXTS) ? *found : TEXTS[0];
}

const ConsentTexts& ConsentTexts::InDeviceLanguage()
{
    const std::string code = platform::Use<platform::Device>().Language();
    // The codes must be equal in full: a code with a region added does not match one without. Two
    // cases lead to English: a code that no supported language has, which runs past the loop, and
    // a supported language with no row in TEXTS, which In handles.
    for (const auto& supported : Zelmor::Glinterra::SupportedLanguages())
        if (supported.deviceCode == code)
            return In(supported.language);
    return In(CustomSystemLanguage::English);
}

// The order is fixed, terms first and policy second, so a translation has to be worded to fit.
// With both addresses empty, the English row gives plain text that ends in "our Terms of Use and
// Privacy Policy".
std::string ConsentTexts::Description(const LegalLinks& links, std::string_view linkColor) const
{
    return fmt::format("{}{}{}{}{}", beforeTerms, Link(links.termsOfUseUrl, terms, linkColor), betweenLinks,
                       Link(links.privacyPolicyUrl, privacyPolicy, linkColor), afterPrivacyPolicy);
}
} // namespace Zelmorworks::ZelmorLibs::GDPR
