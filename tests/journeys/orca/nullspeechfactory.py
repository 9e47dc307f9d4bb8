"""A speech server for Orca that speaks into nothing: the journeys' null
sink. Orca decides what to say exactly as it does for a child, and writes
each utterance to its debug log ("SPEECH OUTPUT: ..."), which the journey
reads; the words then go nowhere, at once, so no sound card, speech
daemon or audio timing takes part in a test."""

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _active = None

    @staticmethod
    def getFactoryName():
        return "Null sink"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._active is None:
            SpeechServer._active = SpeechServer()
        return SpeechServer._active

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._active = None

    def getInfo(self):
        return [self.getFactoryName(), "null"]

    def getVoiceFamilies(self):
        return [speechserver.VoiceFamily({speechserver.VoiceFamily.NAME: "null",
                                          speechserver.VoiceFamily.LANG: "en",
                                          speechserver.VoiceFamily.DIALECT: "gb",
                                          speechserver.VoiceFamily.VARIANT: None})]

    def sayAll(self, utteranceIterator, progressCallback):
        # Every utterance is "spoken" at once, in order, as a real server reports them.
        context = None
        for context, _acss in utteranceIterator:
            progressCallback(context, speechserver.SayAllContext.PROGRESS)
        if context is not None:
            progressCallback(context, speechserver.SayAllContext.COMPLETED)
