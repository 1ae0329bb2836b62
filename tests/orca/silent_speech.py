# A speech server for Orca that makes no sound: Orca still logs every
# utterance ("SPEECH OUTPUT: ...") in its debug file, which is what the
# screen-reader check reads. Named in user-settings.conf as speechServerFactory.
# Orca 43 (Debian 12) calls getSpeechServer, getInfo, speakCharacter, ...;
# Orca 48 (Debian 13) get_speech_server, get_info, speak_character, ...
from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._server = None

    def getInfo(self):
        return ["Silent", "silent"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        pass

    def speakCharacter(self, character, acss=None):
        pass

    def speakKeyEvent(self, event, acss=None):
        pass

    def sayAll(self, utteranceIterator, progressCallback):
        for _context, _acss in utteranceIterator:
            pass

    def stop(self):
        pass

    def shutdown(self):
        pass

    def reset(self, text=None, acss=None):
        pass

    # Orca 48's names for the same calls.
    get_speech_server = getSpeechServer
    get_info = getInfo
    speak_character = speakCharacter
    speak_key_event = speakKeyEvent
    say_all = sayAll

    def list_output_modules(self):
        return []

    def getOutputModule(self):
        return ""

    def setOutputModule(self, module):
        pass
