rem The pod takes its environment from the SET lines of this file.
set qrctemp=c:\temp
set SNDCODE=c:\system
